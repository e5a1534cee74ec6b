// The files of the content folder, by resource path: "data/WeaponInfo" is the text of data/WeaponInfo.json.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Resources {
public:
    // The folder "content" beside the running executable.
    static std::filesystem::path DefaultFolder();

    // Where a file of the content folder lies; `name` has its extension.
    static std::filesystem::path File(std::string_view name);

    // Neither reports a miss: the caller knows whether it is one.
    static bool HasText(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);

    // The resource paths, sorted, of all files below `folder` that have this extension.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Lets `text` stand in for the resource until the engine ends; no text makes it missing. For tests.
    static void Override(std::string path, std::optional<std::string> text);

private:
    friend class Engine;
    static void Open(std::filesystem::path folder);
};
