/*
 * Loads the data tables from JSON resources and answers lookups by key from them. LoadAssetData
 * empties everything and then runs one loader per table; each passes through Load, which parses,
 * stores the record and lets a callback build the indexes over its rows. The getters hand out
 * pointers and references into this shared store, so loading again would leave them dangling.
 * Texts are kept per language, and intCode picks the language that the text lookups use.
 */
#include "game/core/data/GAssetMgr.h"

#include <nlohmann/json.hpp>

#include "engine/Scripting.h"
#include "game/core/GameMgr.h"
#include "game/core/TextMap.h"

namespace {

// The rows of one list by key. It points into the list.
template <class Row>
class Index {
public:
    // A row without a key can never be found. A key that stands twice throws, and leaves the index empty.
    void Build(std::initializer_list<const std::vector<Row>*> lists, const std::string Row::*key) {
        // Built aside and moved in at the end, so a throw halfway leaves no partly filled index to
        // be taken for a whole one.
        TextMap<const Row*> built;
        for (const std::vector<Row>* rows : lists) {
            for (const Row& row : *rows) {
                // A row without a key is skipped before emplace is reached. For keys "a", "" and
                // "a" the third row finds the first in place, emplace says false, and the throw
                // follows.
                if ((row.*key).empty() || built.emplace(row.*key, &row).second) continue;
                throw ContentError(fmt::format("the key \"{}\" stands twice", row.*key));
            }
        }
        byKey = std::move(built);
    }

    const Row* Find(std::string_view key) const {
        const auto* row = FindValue(byKey, key);
        return row ? *row : nullptr;
    }

    bool IsEmpty() const { return byKey.empty(); }

private:
    TextMap<const Row*> byKey;
};

using Texts = std::map<std::string, std::string, std::less<>>;
using Languages = std::map<std::string, Texts, std::less<>>;

// Each index points into the lists of the record declared above it, so replacing or growing those
// lists calls for a new Build.
struct Tables {
    GAssetPrefabJsonData assetPrefabJsonData;
    // Covers all four lists at once, where the four indexes below cover one each.
    Index<GAssetPrefabInfo> assetAllInfo;
    Index<GAssetPrefabInfo> assetPrefabRoleInfo, assetPrefabGunInfo, assetPrefabProInfo, assetPrefabGoodsInfo;

    GRoleGunProbJsonData roleGunProbJsonData;
    Index<GRoleGunProbInfo> roleGunProbInfo;

    GWeaponJsonInfo weaponJsonInfoJsonData;
    Index<GWeaponJsonInfoItem> weaponJsonInfo;

    GGoodsInfoJsonInfo goodsJsonInfoJsonData;
    Index<GGoodsInfoJsonInfoItem> goodsJsonInfoDic;

    GProsthesisSkillJsonInfo prosthesisSkillJsonData;
    Index<GProsthesisSkillJsonInfoItem> prosthesisSkillInfo;

    GRoleEntityJsonInfo roleEntityJsonData;
    Index<GEnemyEntityJsonInfoItem> enemyEntityJsonInfo;
    Index<GRoleEntityJsonInfoItem> playerEntityJsonInfo;

    Languages intData;
} tables;

// Kept apart from the tables, so emptying them does not touch it.
std::string intCode;

// Reads the resource into `record` and calls `finish`. Whatever goes wrong is reported, and the game goes on.
template <class Record>
void Load(const char* path, const char* missingText, Record& record, void (*finish)() = nullptr) {
    const std::optional<std::string> text = Resources::ReadText(path);
    // An empty resource counts as a missing one and keeps its record as it was.
    if (!text || text->empty()) return Faults::Report(missingText);
    try {
        // The two flags make a syntax error throw, to be caught below, and allow comments in the
        // tables.
        const auto json = nlohmann::ordered_json::parse(*text, nullptr, true, true);
        // Read into a fresh record, so a field that fails halfway leaves the stored one untouched.
        Record parsed;
        FieldType<Record>::Read(ContentValue(json, path), parsed);
        record = std::move(parsed);
        // Comes after the move, because the callbacks index the rows in `tables` and not the local
        // copy. If it throws, the rows stay stored though their index is empty.
        if (finish) finish();
    } catch (const std::exception& error) {
        Faults::Caught(path, error);
    }
}

void LoadAssetPrefabsData() {
    Load("data/AssetInfo", "AssetPrefab file load fail", tables.assetPrefabJsonData, [] {
        // These names bind by position, so they must follow the order in which
        // GAssetPrefabJsonData declares its lists.
        const auto& [roles, guns, items, goods] = tables.assetPrefabJsonData;
        constexpr auto key = &GAssetPrefabInfo::nameID;
        tables.assetPrefabRoleInfo.Build({&roles}, key);
        tables.assetPrefabGunInfo.Build({&guns}, key);
        tables.assetPrefabProInfo.Build({&items}, key);
        tables.assetPrefabGoodsInfo.Build({&goods}, key);
        // Built last because a name must be unique across all four lists here. A role and a gun
        // that share one make this throw, while the four indexes above are already in place and
        // keep working.
        tables.assetAllInfo.Build({&roles, &guns, &items, &goods}, key);
    });
}

void LoadRoleGunProbData() {
    Load("data/RoleGunProb", "RoleGunProb file load fail", tables.roleGunProbJsonData, [] {
        tables.roleGunProbInfo.Build({&tables.roleGunProbJsonData.roleGunInfos}, &GRoleGunProbInfo::roleNameID);
    });
}

void LoadWeaponJsonInfoData() {
    Load("data/WeaponInfo", "WeaponInfo file load fail", tables.weaponJsonInfoJsonData,
         [] { tables.weaponJsonInfo.Build({&tables.weaponJsonInfoJsonData.guns}, &GWeaponJsonInfoItem::gunID); });
}

// Fills the goods table with its prices, whatever its name suggests.
void LoadProsthesisData() {
    Load("data/GoodsInfo", "ProsthesisInfo file load fail", tables.goodsJsonInfoJsonData,
         [] { tables.goodsJsonInfoDic.Build({&tables.goodsJsonInfoJsonData.goodsItem}, &GGoodsInfoJsonInfoItem::id); });
}

void LoadProsthesisSkillData() {
    Load("data/ProsthesisSkillInfo", "ProsthesisSkillInfo file load fail", tables.prosthesisSkillJsonData, [] {
        tables.prosthesisSkillInfo.Build({&tables.prosthesisSkillJsonData.skillInfos},
                                         &GProsthesisSkillJsonInfoItem::id);
    });
}

void LoadRoleEntityJsonInfoData() {
    Load("data/RoleInfo", "RoleInfo file load fail", tables.roleEntityJsonData, [] {
        // One key serves both lists, since a pointer to a member of the base row also fits the
        // enemy row derived from it.
        constexpr auto key = &GRoleEntityJsonInfoItem::roleName;
        // Enemies and players have separate indexes, so both may use the same name. A name that
        // stands twice among the enemies throws here, and the player index then stays empty too.
        tables.enemyEntityJsonInfo.Build({&tables.roleEntityJsonData.enemyInfos}, key);
        tables.playerEntityJsonInfo.Build({&tables.roleEntityJsonData.playerInfos}, key);
    });
}

constexpr const char* missingTexts = "LoadInternationalData file load fail";

const std::string* FindText(std::string_view key) {
    // Null for a language without texts as well as for a key without a text. A text that is
    // present but empty is still found.
    const Texts* texts = FindValue(tables.intData, intCode);
    return texts && !key.empty() ? FindValue(*texts, key) : nullptr;
}

}  // namespace

void GAssetMgr::LoadAssetData() {
    // Frees every row and text, those of LoadInternationalTeachData included, so that call has to
    // come after this one.
    tables = {};
    LoadAssetPrefabsData();
    LoadRoleGunProbData();
    LoadWeaponJsonInfoData();
    LoadProsthesisData();
    LoadProsthesisSkillData();
    LoadRoleEntityJsonInfoData();
    Load("data/InternationalMobileData", missingTexts, tables.intData);
    intCode = GameMgr::LanguageCode();
}

void GAssetMgr::LoadInternationalTeachData() {
    Languages teachData;
    Load("data/InternationalTeachMobileData", missingTexts, teachData);
    if (tables.intData.empty()) return;
    // merge moves over only the keys that the language lacks; where both have a key, the text
    // already loaded stays. A language not there yet is added by the [] lookup.
    for (auto& [language, texts] : teachData) tables.intData[language].merge(texts);
}

const GAssetPrefabInfo* GAssetMgr::GetAssetInfoFromAllData(std::string_view key) {
    return tables.assetAllInfo.Find(key);
}

const GAssetPrefabInfo* GAssetMgr::GetRoleAssetData(std::string_view key) {
    return tables.assetPrefabRoleInfo.Find(key);
}

const GAssetPrefabInfo* GAssetMgr::GetGunAssetData(std::string_view key) {
    return tables.assetPrefabGunInfo.Find(key);
}

const GAssetPrefabInfo* GAssetMgr::GetProAssetData(std::string_view key) {
    return tables.assetPrefabProInfo.Find(key);
}

const GAssetPrefabInfo* GAssetMgr::GetGoodsAssetData(std::string_view key) {
    return tables.assetPrefabGoodsInfo.Find(key);
}

const GRoleGunProbInfo* GAssetMgr::GetRoleGunProbItem(std::string_view key) {
    return tables.roleGunProbInfo.Find(key);
}

const GRoleEntityJsonInfoItem* GAssetMgr::GetPlayerRoleEntityInfo(std::string_view key) {
    return tables.playerEntityJsonInfo.Find(key);
}

const GEnemyEntityJsonInfoItem* GAssetMgr::GetEnemyRoleEntityInfo(std::string_view key) {
    return tables.enemyEntityJsonInfo.Find(key);
}

std::vector<GEnemyEntityJsonInfoItem> GAssetMgr::GetEnemyRoleEntityInfoList() {
    // Rows can be stored while their index failed to build. The list is then held back, so it
    // agrees with GetEnemyRoleEntityInfo, which finds nothing. Otherwise the caller gets a copy of
    // its own.
    if (tables.enemyEntityJsonInfo.IsEmpty()) return {};
    return tables.roleEntityJsonData.enemyInfos;
}

const GWeaponJsonInfoItem* GAssetMgr::GetWeaponInfo(std::string_view key) {
    return tables.weaponJsonInfo.Find(key);
}

const GGoodsInfoJsonInfoItem* GAssetMgr::GetGoodsInfo(std::string_view key) {
    return tables.goodsJsonInfoDic.Find(key);
}

const GAssetPrefabJsonData& GAssetMgr::AssetPrefabJsonData() {
    // Reads the record and not an index, so it can show rows that the lookups by key do not find,
    // such as those without a nameID.
    return tables.assetPrefabJsonData;
}

const GWeaponJsonInfo& GAssetMgr::WeaponJsonInfoJsonData() {
    return tables.weaponJsonInfoJsonData;
}

const GGoodsInfoJsonInfo& GAssetMgr::GoodsJsonInfoJsonData() {
    return tables.goodsJsonInfoJsonData;
}

const GProsthesisSkillJsonInfoItem* GAssetMgr::GetProsthesisSkillInfo(std::string_view key) {
    return tables.prosthesisSkillInfo.Find(key);
}

const GProsthesisSkillJsonInfo& GAssetMgr::ProsthesisSkillJsonData() {
    return tables.prosthesisSkillJsonData;
}

const std::string& GAssetMgr::IntCode() {
    return intCode;
}

void GAssetMgr::SetIntCode(std::string code) {
    // Affects later lookups only. Strings given out before are copies and keep their language
    // until FollowLanguage is called on them.
    intCode = std::move(code);
}

std::string GAssetMgr::GetIntStr(std::string_view key) {
    if (const std::string* text = FindText(key)) return *text;
    // Reported only if the language has a table; otherwise one failed load would bring a report
    // for each text asked for.
    if (!key.empty() && tables.intData.contains(intCode)) Faults::Missing("text", key);
    return {};
}

bool GAssetMgr::HasIntStr(std::string_view key) {
    return FindText(key) != nullptr;
}

std::string GAssetMgr::GetIntKey(std::string_view text, std::string_view code) {
    const Texts* texts = FindValue(tables.intData, code);
    if (!texts || text.empty()) return {};
    // Scans all texts of the language for an exact match, so it costs far more than a lookup by
    // key. The map is sorted: if "ok_a" and "ok_b" both read "OK", the answer is "ok_a".
    const auto found =
        std::ranges::find(*texts, text, [](const auto& entry) -> std::string_view { return entry.second; });
    return found == texts->end() ? std::string() : found->first;
}

bool GAssetMgr::FollowLanguage(std::string& text, std::string& code) {
    // The key has to be found before anything is written, since it depends on the old text and the
    // old code.
    const std::string key = GetIntKey(text, code);
    if (key.empty()) return false;
    // A key that the current language lacks makes the text empty, and the result is still true.
    text = GetIntStr(key);
    code = IntCode();
    return true;
}
