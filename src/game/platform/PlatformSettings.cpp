/*
 * Parses one JSON resource into a settings struct on the first call of Get and hands out that same
 * constant object from then on. Read fills the fields through Text, so a value of the wrong type
 * ends up as an empty string, just like an absent one.
 */
#include "game/platform/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* settingsPath = "data/PlatformSettings";

// Never converts: for {"clientId": 5} it gives an empty string, since get runs only after the type
// check.
std::string Text(const nlohmann::json& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

PlatformSettings Read() {
    PlatformSettings settings;
    const std::optional<std::string> text = Resources::ReadText(settingsPath);
    if (!text) return settings;
    // The third argument turns parse exceptions off, so malformed text gives a discarded value,
    // which the object check below catches; the fourth allows comments in the text.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false, true);
    if (!root.is_object()) {
        Log::Warning("{} is not a JSON object; the platform's settings stay empty.", settingsPath);
        return settings;
    }
    settings.clientId = Text(root, "clientId");
    settings.webPage = Text(root, "webPage");
    settings.advertAppId = Text(root, "advertAppId");
    settings.advertAppName = Text(root, "advertAppName");
    settings.mediationConfig = Text(root, "mediationConfig");
    settings.fullScreenSlotId = Text(root, "fullScreenSlotId");
    settings.rewardSlotId = Text(root, "rewardSlotId");
    settings.rewardUserId = Text(root, "rewardUserId");
    if (const auto segment = root.find("segment"); segment != root.end() && segment->is_object()) {
        settings.segmentChannel = Text(*segment, "channel");
        settings.segmentSubChannel = Text(*segment, "subChannel");
        settings.segmentUserId = Text(*segment, "userId");
        settings.segmentUserValueGroup = Text(*segment, "userValueGroup");
    }
    if (const auto extra = root.find("rewardExtra"); extra != root.end() && extra->is_object()) {
        for (const auto& [key, value] : extra->items()) {
            // Entries that are not strings are left out of the map instead of being stored empty.
            if (value.is_string()) settings.rewardExtra[key] = value.get<std::string>();
        }
    }
    settings.advertLogPrefix = Text(root, "advertLogPrefix");
    return settings;
}

}  // namespace

const PlatformSettings& PlatformSettings::Get() {
    static const PlatformSettings settings = Read();
    return settings;
}
