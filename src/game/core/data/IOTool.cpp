/*
 * Passes saves, loads and deletes on to Preferences, but only for a key that is not empty.
 */
#include "game/core/data/IOTool.h"

#include "engine/storage/Preferences.h"

bool IOTool::SaveDataByKey(const std::string& key, std::string value) {
    // The key is tested first, so an empty one gives false and Preferences is not called.
    return !key.empty() && Preferences::SetString(key, std::move(value));
}

bool IOTool::SaveDataByKey(const std::string& key, int value) {
    return !key.empty() && Preferences::SetInt(key, value);
}

std::string IOTool::LoadDataByKey(const std::string& key) {
    return key.empty() ? std::string() : Preferences::GetString(key);
}

int IOTool::LoadIntDataByKey(const std::string& key) {
    return key.empty() ? 0 : Preferences::GetInt(key);
}

void IOTool::DeleteDataByKey(const std::string& key) {
    if (!key.empty()) Preferences::Delete(key);
}
