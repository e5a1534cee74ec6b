/*
 * Asks SDL for a settings folder or to open a page, and logs a warning on failure.
 */
#include "engine/window/Desktop.h"

#include <SDL.h>

#include "engine/base/Log.h"

std::filesystem::path Desktop::UserDataFolder(const std::string& programName) {
    // SDL allocates this string, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (folder) return folder.get();
    Log::Warning("Settings will not be kept: {}", SDL_GetError());
    return {};
}

void Desktop::OpenWebPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Could not open {}: {}", address, SDL_GetError());
}
