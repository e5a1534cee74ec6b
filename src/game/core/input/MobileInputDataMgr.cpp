/*
 * Holds the control layout as one JSON object in memory. Init fills it from the stored text, or
 * from the default file when that text is empty or unusable; until then reads find nothing.
 * Setters change memory alone, and a change reaches storage only through SaveToLocal.
 */
#include "game/core/input/MobileInputDataMgr.h"

#include <nlohmann/json.hpp>

#include "engine/Scripting.h"
#include "game/core/data/IOTool.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* storedKey = "mobileInputData";

Json mobileInputData;  // Null while there is no layout.

// Whether the text was a layout.
bool Adopt(const std::string& text, const char* origin) {
    if (text.empty()) return false;
    // The flags turn exceptions off and let the text contain comments; broken text gives a
    // discarded value, which is no object.
    Json layout = Json::parse(text, nullptr, false, true);
    if (!layout.is_object()) {
        Log::Error("the {} control layout is no JSON object", origin);
        return false;
    }
    // Only a good object gets this far, so a failed load leaves the previous layout in place.
    mobileInputData = std::move(layout);
    return true;
}

const Json* FindField(const std::string& key, const std::string& field) {
    const Json* entry = MobileInputDataMgr::GetJsonNodeByKey(key);
    return entry && entry->contains(field) ? &entry->at(field) : nullptr;
}

}  // namespace

void MobileInputDataMgr::Init() {
    if (!Adopt(IOTool::LoadDataByKey(storedKey), "stored")) Adopt(LoadDataStringByFile(), "default");
}

std::string MobileInputDataMgr::LoadDataStringByFile() {
    std::string text = Resources::ReadText("data/mobileIInput").value_or("");
    if (text.empty()) Faults::Report("Load mobile Data file load fail");
    return text;
}

Json* MobileInputDataMgr::GetJsonNodeByKey(const std::string& key) {
    // Points into the live layout: don't keep it past Init or ClearLocalData, which may replace
    // the whole object.
    return mobileInputData.contains(key) && mobileInputData[key].is_object() ? &mobileInputData[key] : nullptr;
}

std::optional<int> MobileInputDataMgr::GetNumber(const std::string& key, const std::string& field) {
    const Json* value = FindField(key, field);
    // A value written as 50.0 is a float here and gives nothing.
    return value && value->is_number_integer() ? std::optional(value->get<int>()) : std::nullopt;
}

std::optional<bool> MobileInputDataMgr::GetFlag(const std::string& key, const std::string& field) {
    const Json* value = FindField(key, field);
    return value && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
}

void MobileInputDataMgr::SetNumber(const std::string& key, const std::string& field, int value) {
    if (Json* entry = GetJsonNodeByKey(key)) (*entry)[field] = value;
}

void MobileInputDataMgr::SetFlag(const std::string& key, const std::string& field, bool value) {
    if (Json* entry = GetJsonNodeByKey(key)) (*entry)[field] = value;
}

bool MobileInputDataMgr::SaveToLocal() {
    return mobileInputData.is_object() && IOTool::SaveDataByKey(storedKey, mobileInputData.dump());
}

void MobileInputDataMgr::ClearLocalData() {
    // Must come before Init, which would otherwise load the stored text again.
    IOTool::DeleteDataByKey(storedKey);
    Init();
}
