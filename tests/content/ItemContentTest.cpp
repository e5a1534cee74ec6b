/*
 * Checks that items and skills are complete across the places that describe them: templates,
 * tables, icons and texts. ItemTemplates gathers the items by file name, and each test compares
 * that map with another source. Where it matters the comparison runs both ways, so that neither a
 * row without a template nor a template without a row slips through.
 */
#include <set>

#include "content/ContentTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "game/prosthesis/GProsthesisAbs.h"

namespace {

// Every item template, by its id.
std::map<std::string, Ref<GProsthesisAbs>> ItemTemplates() {
    std::map<std::string, Ref<GProsthesisAbs>> items;
    for (const std::string& path : Resources::List("prefabs/prosthesis", ".json")) {
        const Ref<SceneObject> root = Templates::Load(path);
        const Ref<GProsthesisAbs> item = root ? root->GetComponent<GProsthesisAbs>() : nullptr;
        EXPECT_TRUE(item) << path << " is no item";
        // The file name without its extension is the id: "prefabs/prosthesis/pistonArm.json" gives
        // "pistonArm". A template that is no item is reported above and left out, so the map holds
        // no null.
        if (item) items[std::filesystem::path(path).stem().string()] = item;
    }
    return items;
}

}  // namespace

TEST_F(ContentTest, EveryItemHasItsOwnIconAPriceAndTextsInBothLanguages) {
    const auto items = ItemTemplates();
    EXPECT_GE(items.size(), 12u);
    std::set<const Sprite*> icons;
    for (const auto& [id, item] : items) {
        SCOPED_TRACE(id);
        EXPECT_EQ(item->ID, id);
        const Sprite* icon = item->GetRenderSprite();
        // Asserted, since the next line reads the sprite; a missing icon ends the whole test.
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Name(), id);
        // Sprites are compared by address: the insertion fails when an earlier item already shows
        // the same one.
        EXPECT_TRUE(icons.insert(icon).second) << "an icon of another item";

        // The vending machine asks the goods table's price, and the shredder pays half of the template's.
        const auto* row = GAssetMgr::GetGoodsInfo(id);
        ASSERT_TRUE(row);
        EXPECT_GT(row->price, 0);
        EXPECT_EQ(item->price, row->price);

        for (const char* language : {"CN", "EN"}) {
            // The code stays set after the loop, so each lookup of a text must choose its language
            // first.
            GAssetMgr::SetIntCode(language);
            for (const char* part : {"_name", "_des"}) ExpectExists(Names::Text, "goods_" + id + part, language);
        }
    }
    // Now from the table to the templates: each row must name an existing item, and its path and
    // icon must follow from its id.
    for (const GAssetPrefabInfo& row : GAssetMgr::AssetPrefabJsonData().proInfos) {
        EXPECT_TRUE(items.contains(row.nameID)) << row.nameID;
        EXPECT_EQ(row.prefabPath, "prefabs/prosthesis/" + row.nameID);
        EXPECT_EQ(row.renderName, row.nameID);
    }
}

TEST_F(ContentTest, EveryPassiveSkillAndNumberSetIsAnItem) {
    std::set<const ComponentType*> used;
    // Types are compared by address, and several items may share one.
    for (const auto& [id, item] : ItemTemplates()) used.insert(&item->GetComponentType());
    for (const char* kind :
         {"PassivitySkillProp", "PassivitySkillBoolProp", "PassivitySkillGeneralProp", "PassivitySkill002",
          "PassivitySkill011", "PassivitySkill013", "PassivitySkill014", "PassivitySkill015", "PassivitySkill016",
          "PassivitySkill017", "PassivitySkill018", "PassivitySkill019", "PassivitySkill020", "PassivitySkill021",
          "PassivitySkill022", "PassivitySkill025", "PassivitySkill027", "PassivitySkill028"}) {
        EXPECT_TRUE(used.contains(ComponentType::Find(kind))) << kind;
    }
}

// Each skill that an item brings has its template, its row, its icon and its texts, and each row its template.
TEST_F(ContentTest, EverySkillThatAnItemBringsHasItsTemplateRowIconAndTexts) {
    // A set, since two items may bring the same skill.
    std::set<std::string> brought;
    for (const auto& [id, item] : ItemTemplates()) {
        if (!item->ProSkillID().empty()) brought.insert(item->ProSkillID());
    }
    // An exact count: adding or dropping a skill means changing it here.
    EXPECT_EQ(brought.size(), 8u);
    std::set<std::string> rows;
    for (const GProsthesisSkillJsonInfoItem& row : GAssetMgr::ProsthesisSkillJsonData().skillInfos) {
        rows.insert(row.id);
        EXPECT_GT(row.total, 0) << row.id;
    }
    // Equal sets catch both a skill without a row and a row that no item brings.
    EXPECT_EQ(rows, brought);
    for (const std::string& id : rows) {
        SCOPED_TRACE(id);
        ExpectExists(Names::Template, "prefabs/prosthesisSkill/ProsthesisSkill_" + id, "skill table");
        const Atlas* icons = Atlas::Load("atlas/uiSkill");
        EXPECT_TRUE(icons && icons->Find(id)) << "no icon";
        for (const char* language : {"CN", "EN"}) {
            GAssetMgr::SetIntCode(language);
            for (const char* part : {"_name", "_des"}) ExpectExists(Names::Text, "skill_" + id + part, language);
        }
    }
}
