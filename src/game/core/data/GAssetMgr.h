// The data tables and the texts of both languages. They are loaded once, so a row may be kept by pointer. A lookup
// gives null for a key that its table lacks.
#pragma once

#include <string_view>

#include "game/core/data/GAssetRecords.h"

class GAssetMgr {
public:
    // A table that is missing or broken is logged and stays empty.
    static void LoadAssetData();
    // Adds the texts of "data/InternationalTeachMobileData".
    static void LoadInternationalTeachData();

    static const GAssetPrefabInfo* GetAssetInfoFromAllData(std::string_view key);
    static const GAssetPrefabInfo* GetRoleAssetData(std::string_view key);
    static const GAssetPrefabInfo* GetGunAssetData(std::string_view key);
    static const GAssetPrefabInfo* GetProAssetData(std::string_view key);
    static const GAssetPrefabInfo* GetGoodsAssetData(std::string_view key);

    static const GRoleGunProbInfo* GetRoleGunProbItem(std::string_view key);
    static const GRoleEntityJsonInfoItem* GetPlayerRoleEntityInfo(std::string_view key);
    static const GEnemyEntityJsonInfoItem* GetEnemyRoleEntityInfo(std::string_view key);
    static std::vector<GEnemyEntityJsonInfoItem> GetEnemyRoleEntityInfoList();  // In the table's order.
    static const GWeaponJsonInfoItem* GetWeaponInfo(std::string_view key);
    static const GGoodsInfoJsonInfoItem* GetGoodsInfo(std::string_view key);
    static const GProsthesisSkillJsonInfoItem* GetProsthesisSkillInfo(std::string_view key);

    // Whole tables; their lists are empty until they are loaded.
    static const GAssetPrefabJsonData& AssetPrefabJsonData();
    static const GWeaponJsonInfo& WeaponJsonInfoJsonData();
    static const GGoodsInfoJsonInfo& GoodsJsonInfoJsonData();
    static const GProsthesisSkillJsonInfo& ProsthesisSkillJsonData();

    // The current language: "CN" or "EN".
    static const std::string& IntCode();
    static void SetIntCode(std::string code);

    // The text in the current language. One that is missing is reported and comes out empty; HasIntStr only asks.
    static std::string GetIntStr(std::string_view key);
    static bool HasIntStr(std::string_view key);
    // The key of a text in the given language, for something that was handed the text itself; empty when none has it.
    static std::string GetIntKey(std::string_view text, std::string_view code);
    // Puts a text that was shown in the language `code` into the language now, and `code` with it; false, leaving both
    // as they were, when the tables do not have the text.
    static bool FollowLanguage(std::string& text, std::string& code);
};
