// Texts and whole numbers that are kept on the device between launches. An empty key is ignored.
#pragma once

#include <string>

class IOTool {
public:
    // False when nothing could be written.
    static bool SaveDataByKey(const std::string& key, std::string value);
    static bool SaveDataByKey(const std::string& key, int value);

    // Empty, or 0, when nothing is stored.
    static std::string LoadDataByKey(const std::string& key);
    static int LoadIntDataByKey(const std::string& key);

    static void DeleteDataByKey(const std::string& key);
};
