// What the program asks of the system around its window.
#pragma once

#include <filesystem>
#include <string>

class Desktop {
public:
    // Made when it is missing. Empty, and logged, when that cannot be done.
    static std::filesystem::path UserDataFolder(const std::string& programName);

    // In the user's browser.
    static void OpenWebPage(const std::string& address);
};
