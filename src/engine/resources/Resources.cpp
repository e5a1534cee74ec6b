/*
 * Maps resource paths to files below one content folder and reads them, with overrides taking
 * precedence over the disk. Open sets the folder and drops all overrides, so it has to run before
 * files are looked up, and before Override if the override is to last. List looks only at the disk
 * and does not see overrides.
 */
#include "engine/resources/Resources.h"

#include <SDL_filesystem.h>
#include <SDL_rwops.h>

namespace {

std::filesystem::path contentFolder;
std::map<std::string, std::optional<std::string>, std::less<>> overrides;

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::filesystem::path TextFile(std::string_view path) {
    return Resources::File(fmt::format("{}.json", path));
}

}  // namespace

std::filesystem::path Resources::DefaultFolder() {
    const SdlText executableFolder(SDL_GetBasePath(), SDL_free);
    // When SDL gives no path, the folder is sought in the working directory instead.
    return std::filesystem::path(executableFolder ? executableFolder.get() : ".") / "content";
}

std::filesystem::path Resources::File(std::string_view name) {
    return contentFolder / name;
}

bool Resources::HasText(std::string_view path) {
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second.has_value();
    std::error_code error;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    return std::filesystem::is_regular_file(TextFile(path), error);
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    std::size_t size = 0;
    const SdlText text(static_cast<char*>(SDL_LoadFile(TextFile(path).c_str(), &size)), SDL_free);
    if (!text) return {};
    // Passing the size keeps zero bytes in the text, and an empty file gives an empty text rather
    // than none.
    return std::string(text.get(), size);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(File(folder), error)) {
        if (entry.path().extension() != extension) continue;
        // The file data/WeaponInfo.json becomes "data/WeaponInfo", the form that ReadText takes.
        paths.push_back(entry.path().lexically_relative(contentFolder).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

void Resources::Override(std::string path, std::optional<std::string> text) {
    overrides[std::move(path)] = std::move(text);
}

void Resources::Open(std::filesystem::path folder) {
    contentFolder = std::move(folder);
    overrides.clear();
}
