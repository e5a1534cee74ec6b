// The layout of the on-screen controls: the player's stored one, or else "data/mobileIInput". Its entries are "move",
// "shoot", "jump" and "reload", with these fields, any of which may be missing:
//     "posx", "posy"    -1000 to 1000, in thousandths of half the canvas, from its centre
//     "alpha", "scale"  0 to 100
//     "enable"          whether the button is shown
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class MobileInputDataMgr {
public:
    static void Init();
    static std::string LoadDataStringByFile();  // Empty when the default layout is missing.

    // The live entry, or null. The four below spare most callers the JSON.
    static nlohmann::ordered_json* GetJsonNodeByKey(const std::string& key);

    // Nothing when the field is missing or of another type.
    static std::optional<int> GetNumber(const std::string& key, const std::string& field);
    static std::optional<bool> GetFlag(const std::string& key, const std::string& field);

    // In memory, and only in an entry that exists.
    static void SetNumber(const std::string& key, const std::string& field, int value);
    static void SetFlag(const std::string& key, const std::string& field, bool value);

    static bool SaveToLocal();
    // Deletes the stored layout and goes back to the default.
    static void ClearLocalData();
};
