// Keeps every test process out of the user's home and off the sound device, however it is started: before any test
// runs, the home and data folders point into the build folder, and sound has no driver but the silent one. A library
// that leaves files in the home (the sound system does) leaves them there.

#include <cstdlib>
#include <filesystem>

#include "engine/resources/Resources.h"

namespace {

const bool privateHomeSet = [] {
    const std::filesystem::path home = Resources::DefaultFolder().parent_path() / "test-home";
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) unsetenv(folder);
    setenv("ALSOFT_DRIVERS", "null", 1);
    return true;
}();

}  // namespace
