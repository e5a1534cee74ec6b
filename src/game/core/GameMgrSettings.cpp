/*
 * Keeps two JSON records, teaching progress and game configuration, each stored as text under its
 * own key and held in memory after the first read. The getters load a record on demand, so they
 * need no start-up call. Crossing a room for the first time saves at once, whereas a changed
 * configuration value stays in memory until SaveGameConfigToIO writes it and sends
 * GameConfigUpdate.
 */
#include <nlohmann/json.hpp>

#include "game/core/Core.h"
#include "game/core/data/IOTool.h"
#include "game/core/hub/Msg.h"

namespace {

using Json = nlohmann::ordered_json;

// A JSON object that is stored as text under one key, and read at its first use.
class StoredRecord {
public:
    StoredRecord(const char* storedKey, const char* defaultText) : key(storedKey), defaults(defaultText) {}

    // Damaged text reads as an empty record, so that readers give their fallbacks and the next save replaces it.
    Json& Get() {
        // A new record is null and no object, so the first call goes on to load it. Afterwards
        // even damaged text has become an object, and storage is not read again.
        if (record.is_object()) return record;
        const std::string stored = IOTool::LoadDataByKey(key);
        // The last argument turns parse exceptions off: bad text gives a discarded value, which is
        // no object and so takes the branch below.
        record = Json::parse(stored.empty() ? defaults : stored, nullptr, false);
        if (!record.is_object()) {
            Log::Error("the stored setting \"{}\" is no JSON object", key);
            record = Json::object();
        }
        return record;
    }

    // Looks before it indexes, because operator[] would insert a null under a missing name. The
    // result points into the record, and adding a key may move the values, so it must not be kept
    // across a change.
    const Json* Find(const std::string& name) { return Get().contains(name) ? &Get()[name] : nullptr; }

    // True unless it is held as false.
    bool Flag(const char* name) {
        const Json* value = Find(name);
        // A value of another type, such as 0 or the text "false", counts as true as well.
        return !value || *value != Json(false);
    }

    void Save() { IOTool::SaveDataByKey(key, Get().dump()); }

private:
    const char* key;
    const char* defaults;
    Json record;
};

constexpr const char* firstTeachRoom = "IsFirstLoadGame";
constexpr const char* firstFightRoom = "IsFirstCrossDoor";
constexpr const char* firstFitRoom = "IsFisrtCrossFitRoom";  // Devices hold it under this spelling.

StoredRecord teachData("TeachData", R"({"IsFirstLoadGame":true,"IsFirstCrossDoor":true,"IsFisrtCrossFitRoom":true})");
StoredRecord gameConfigData("GameConfigData", R"({"musicEnable":true,"audioEnable":true,"language":"CN"})");

void Cross(const char* flag) {
    // Once the flag is false, later crossings return here without writing to storage.
    if (!teachData.Flag(flag)) return;
    teachData.Get()[flag] = false;
    teachData.Save();
}

}  // namespace

bool GameMgr::FirstTeachRoom() {
    return teachData.Flag(firstTeachRoom);
}

bool GameMgr::FirstFightRoom() {
    return teachData.Flag(firstFightRoom);
}

bool GameMgr::FirstFitRoom() {
    return teachData.Flag(firstFitRoom);
}

void GameMgr::CrossTeachRoom() {
    Cross(firstTeachRoom);
}

void GameMgr::CrossFightRoom() {
    Cross(firstFightRoom);
}

void GameMgr::CrossFitRoom() {
    Cross(firstFitRoom);
}

bool GameMgr::MusicEnable() {
    return gameConfigData.Flag("musicEnable");
}

bool GameMgr::AudioEnable() {
    return gameConfigData.Flag("audioEnable");
}

std::string GameMgr::LanguageCode() {
    const Json* language = gameConfigData.Find("language");
    // With nothing stored, the default record gives "CN"; "EN" is for a record whose language is
    // missing or is no text.
    return language && language->is_string() ? language->get<std::string>() : "EN";
}

void GameMgr::SetGameConfigValue(const std::string& key, bool value) {
    gameConfigData.Get()[key] = value;
}

void GameMgr::SetGameConfigValue(const std::string& key, std::string value) {
    gameConfigData.Get()[key] = std::move(value);
}

void GameMgr::SaveGameConfigToIO() {
    gameConfigData.Save();
    Msg::GameConfigUpdate.Send();
}

const Json& GameMgr::GetTeachData() {
    return teachData.Get();
}

const Json& GameMgr::GetGameConfigData() {
    return gameConfigData.Get();
}

const Json* GameMgr::GetGameConfigNodeByKey(const std::string& key) {
    return gameConfigData.Find(key);
}
