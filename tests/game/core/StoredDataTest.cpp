/*
 * Covers what the game reads from storage and from its data files: settings, tutorial flags, the
 * touch layout, the tables, the texts and the animation frames. Edits to settings live in memory
 * until they are saved, so tests compare the values in use with the raw text under each storage
 * key. For the data files, Resources::Override puts a small or damaged text in place of the real
 * one before loading. Bad input is expected to be logged and to leave the rest usable.
 */
#include "engine/render/Sprite.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/data/IOTool.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using SettingsTest = EngineTest;
using TablesTest = EngineTest;

TEST_F(SettingsTest, ANewDeviceStartsInChineseAndStoresChangesWhenTold) {
    EXPECT_EQ(GameMgr::LanguageCode(), "CN");
    EXPECT_TRUE(GameMgr::MusicEnable() && GameMgr::AudioEnable() && GameMgr::FirstTeachRoom());

    GameMgr::SetGameConfigValue("musicEnable", false);
    GameMgr::SetGameConfigValue("language", "EN");
    EXPECT_FALSE(GameMgr::MusicEnable());
    // Both changes are already in force, but nothing is stored before the save.
    EXPECT_EQ(IOTool::LoadDataByKey("GameConfigData"), "");
    GameMgr::SaveGameConfigToIO();
    EXPECT_EQ(IOTool::LoadDataByKey("GameConfigData"), R"({"musicEnable":false,"audioEnable":true,"language":"EN"})");
}

TEST_F(SettingsTest, AMissingTutorialFlagReadsAsTrueAndIsStoredOnceWhenCrossed) {
    // One flag is stored as false, one holds a number instead of a boolean, and the others are
    // absent. Just the first reads as false.
    IOTool::SaveDataByKey("TeachData", R"({"IsFirstLoadGame":false,"IsFirstCrossDoor":0})");
    EXPECT_FALSE(GameMgr::FirstTeachRoom());
    EXPECT_TRUE(GameMgr::FirstFightRoom() && GameMgr::FirstFitRoom());

    GameMgr::CrossFitRoom();
    // Saved data is found under exactly this spelling, so the key must stay as it is.
    EXPECT_THAT(IOTool::LoadDataByKey("TeachData"), HasSubstr(R"("IsFisrtCrossFitRoom":false)"));
    // With the entry deleted, a second write would bring it back. It stays empty because the flag
    // was already crossed.
    IOTool::DeleteDataByKey("TeachData");
    GameMgr::CrossFitRoom();
    EXPECT_EQ(IOTool::LoadDataByKey("TeachData"), "");
}

TEST_F(SettingsTest, DamagedSettingsAndLayoutAreLoggedAndReplacedByTheNextSave) {
    // Three kinds of damage: a text cut short, an array and a bare number. None is a JSON object,
    // so each is logged once.
    IOTool::SaveDataByKey("GameConfigData", R"({"musicEnable":fal)");
    IOTool::SaveDataByKey("TeachData", "[1]");
    IOTool::SaveDataByKey("mobileInputData", "7");
    GameMgr::GameInit();
    Step();

    // Damaged settings lead to English, unlike a device with nothing stored, which starts in
    // Chinese.
    EXPECT_EQ(GAssetMgr::IntCode(), "EN");
    EXPECT_TRUE(AudioMgr::MusicEnable() && GameMgr::FirstTeachRoom());
    EXPECT_EQ(MobileInputDataMgr::GetFlag("jump", "enable"), true);
    EXPECT_EQ(Logged("is no JSON object"), 3);

    GameMgr::SetGameConfigValue("audioEnable", false);
    GameMgr::SaveGameConfigToIO();
    GameMgr::CrossTeachRoom();
    // The save holds just the value set since, and nothing of the damaged text.
    EXPECT_EQ(IOTool::LoadDataByKey("GameConfigData"), R"({"audioEnable":false})");
    EXPECT_EQ(IOTool::LoadDataByKey("TeachData"), R"({"IsFirstLoadGame":false})");
}

TEST_F(SettingsTest, TheLayoutKeepsOnlySavedEditsAndCanGoBackToItsDefault) {
    // Before Init there is no layout to store, and the save says so by returning false.
    EXPECT_FALSE(MobileInputDataMgr::SaveToLocal());
    MobileInputDataMgr::Init();
    const auto original = MobileInputDataMgr::GetNumber("jump", "posx");

    MobileInputDataMgr::SetNumber("jump", "posx", -7);
    EXPECT_TRUE(MobileInputDataMgr::SaveToLocal());
    MobileInputDataMgr::SetNumber("jump", "posx", -8);
    // Loading again drops the unsaved -8 and brings back the saved -7.
    MobileInputDataMgr::Init();
    EXPECT_EQ(MobileInputDataMgr::GetNumber("jump", "posx"), -7);

    MobileInputDataMgr::ClearLocalData();
    // The default is back at once, without another Init.
    EXPECT_EQ(MobileInputDataMgr::GetNumber("jump", "posx"), original);
}

TEST_F(TablesTest, AMissingOrBrokenTableIsLoggedAndLeavesTheOthersWhole) {
    // Every table here has its own fault: one id used in two groups, a missing file, an id given
    // twice, a text cut short, and an entry without a name.
    Resources::Override("data/AssetInfo", R"({"gunInfos": [{"nameID": "x"}], "goodsInfos": [{"nameID": "x"}]})");
    Resources::Override("data/RoleGunProb", std::nullopt);
    Resources::Override("data/WeaponInfo", R"({"guns": [{"gunID": "a"}, {"gunID": "a"}]})");
    Resources::Override("data/GoodsInfo", R"({"goodsItem": [{"id": "x", )");
    Resources::Override("data/RoleInfo", R"({"enemyInfos": [{}, {"roleName": "b", "heartNum": 2, "enemyType": 2}]})");
    GameMgr::GameInit();
    Step();

    for (const char* fault : {"data/AssetInfo", "RoleGunProb file load fail", "data/WeaponInfo", "data/GoodsInfo"}) {
        ExpectFault(fault);
    }
    EXPECT_TRUE(GAssetMgr::GetGunAssetData("x") && GAssetMgr::GetGoodsAssetData("x"));
    // The id is found within its own group, but the search across all groups leaves it out because
    // two entries claim it.
    EXPECT_FALSE(GAssetMgr::GetAssetInfoFromAllData("x"));
    EXPECT_FALSE(GAssetMgr::GetWeaponInfo("a"));
    EXPECT_FALSE(GAssetMgr::GetGoodsInfo("x"));
    // The nameless first entry is not stored under an empty name, and the good one after it still
    // loads.
    EXPECT_FALSE(GAssetMgr::GetEnemyRoleEntityInfo(""));
    const auto* boss = GAssetMgr::GetEnemyRoleEntityInfo("b");
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->heartNum, 2);
    EXPECT_EQ(boss->enemyType, EnemyTypeEnum::BOSS);
}

TEST_F(TablesTest, ATextFollowsTheLanguageAndNeverFallsBackToTheOther) {
    Resources::Override("data/InternationalMobileData", R"({"CN": {"a": "甲", "b": "乙"}, "EN": {"a": "A"}})");
    EXPECT_EQ(GAssetMgr::GetIntStr("a"), "");
    GAssetMgr::LoadAssetData();
    EXPECT_EQ(GAssetMgr::GetIntStr("a"), "甲");

    GAssetMgr::SetIntCode("EN");
    EXPECT_EQ(GAssetMgr::GetIntStr("a"), "A");
    // Text b exists in Chinese alone. In English it gives an empty string and a logged fault, not
    // the Chinese text.
    EXPECT_EQ(GAssetMgr::GetIntStr("b"), "");
    ExpectFault("missing text \"b\"");
}

TEST_F(TablesTest, FramesAreGroupedByAnimationInTheOrderOfTheirNumbers) {
    const auto* animations = GAtlasSpriteLoad::LoadRoleAnimaFrame("animaAtlas/player", "p");
    ASSERT_TRUE(animations);
    const auto& idle = animations->at("IDLEF");
    // More than ten frames are needed to tell the orders apart, since sorted as text 10 would come
    // before 2.
    ASSERT_GT(idle.size(), 10u);
    for (std::size_t i = 0; i < idle.size(); ++i) EXPECT_EQ(idle[i]->Name(), fmt::format("p_IDLEF_{}", i));

    // The same pointer shows that the second call reuses the first result.
    EXPECT_EQ(GAtlasSpriteLoad::LoadRoleAnimaFrame("animaAtlas/player", "p"), animations);
    // An atlas without frames for the name gives an empty set, whereas a missing atlas gives null
    // and a fault.
    EXPECT_TRUE(GAtlasSpriteLoad::LoadRoleAnimaFrame("animaAtlas/player", "other")->empty());
    EXPECT_FALSE(GAtlasSpriteLoad::LoadRoleAnimaFrame("animaAtlas/none", "p"));
    ExpectFault("animaAtlas/none");
}
