// Texts and whole numbers kept by key between runs, in one file. Every change is written at once, in such a way that a
// kill at any moment leaves the old values or the new.
#pragma once

#include <filesystem>
#include <string>

class Preferences {
public:
    static constexpr const char* fileName = "preferences.json";

    // A value of the other kind reads as the fallback.
    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, std::string fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);

    // Each returns false, having logged why, when the file could not be written. The change holds for this run anyway.
    static bool SetString(const std::string& key, std::string value);
    static bool SetInt(const std::string& key, int value);
    static bool Delete(const std::string& key);
    static bool DeleteAll();

    // Forgets all values and reads those of `folder`. A file that cannot be read is set aside. With an empty path
    // nothing is read or written.
    static void Open(const std::filesystem::path& folder);
};
