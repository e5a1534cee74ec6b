// The baker, run on small content folders of its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/ContentJobs.h"
#include "bake/atlas/Atlas.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

// The smallest legend that the rooms of these tests need. What it leaves out matters as much: `?`,
// `bat` and `EAZY` are mistakes below only because it has no such symbol, enemy or wave.
constexpr const char* kLegend = R"({
  "atlas": "tiles", "grounds": {".": {"sprite": "tile", "tint": "#808080"}},
  "symbols": {"^": "door"}, "things": {"door": {"layer": "doorway"}, "nothing": {}},
  "themes": {"plain": {"wall": "#808080", "face": "wall", "fixtures": ["nothing"], "decals": ["nothing"]}},
  "kinds": {"fight": {"folder": "prefabs", "root": {}}},
  "enemies": {"rat": {}}, "waves": {"EASY": {"line": {}, "wave": {}}}
})";

// A figure whose clips start on line 3.
std::string Figure(const std::string& clips) {
    // At unit 270 one unit of the drawing comes out as one pixel, so the tracks below can be
    // checked in whole pixels. The single part `head` starts with its left edge at 0.
    return "<svg unit='270'><g id='bot'><rect id='head' width='10' height='10' fill='white'/></g>\n<clips>\n" + clips +
           "</clips></svg>";
}

// A room whose grid starts on line 4.
std::string Grid(const std::string& rest) {
    // `fight` and `plain` are the kind and theme that kLegend defines, so the header passes and
    // only the grid or the waves can be at fault.
    return "kind fight\ntheme plain\ngrid\n" + rest;
}

// Gives each test a content folder and an output folder of its own. The output stays between calls
// of Bake() within one test, which lets a test look at what a second run does.
class BakeTest : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) const { WriteFile(content / path, text); }
    // The tool text stays the same, so a repeated call bakes again only for a changed input, a
    // missing output or an earlier failure.
    Report Bake() const { return RunJobs(ContentJobs(content), output, "test"); }
    nlohmann::json Baked(const std::string& path) const { return nlohmann::json::parse(ReadFile(output / path)); }

    // Takes in the ledger too, since it lies in the output folder. Comparing two results therefore
    // also compares the recorded fingerprints and file lists.
    std::map<fs::path, std::string> AllBaked() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(output)) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path());
        }
        return files;
    }

    // Must stand before the two paths: members are initialised in the order of declaration, and
    // both paths are built from this one.
    const TemporaryFolder folder;
    const fs::path content = folder.Path() / "content", output = folder.Path() / "output";
};

// Each case puts exactly one mistake into otherwise good content, and expects exactly one error
// that holds the given text. The line numbers count from the top of the file, so those in figures
// start at 3 and those in grids at 4.
TEST_F(BakeTest, MistakesAreReportedWithFileAndPlace) {
    const struct {
        std::string file, text, expected;
    } mistakes[] = {
        {"prefabs/a.json", "{\n\"a\": 1,\n}", "a.json:3: syntax error"},
        {"prefabs/a.json", R"({"a": 1, "a": 2})", "a.json: the key \"a\" appears twice"},
        {"art/x/a.svg", "<svg>\n<g id='a'>\n</svg>", "a.svg:3: mismatched tag"},
        {"art/x/a.svg", "<svg>\n<g id='a' fill='mauve'/></svg>", "a.svg:2: the palette has no colour 'mauve'"},
        {"art/x/a.svg", "<svg>\n<g id='a' fill='url(#b)'/></svg>", "a.svg:2: nothing has the id 'b'"},
        {"art/x/a.svg", "<svg>\n<g id='a'><use href='#a'/></g></svg>", "a.svg:2: this uses itself"},
        {"art/x/a.svg", Figure("loop b_GO 4 bot\n tail x 1"), "a.svg:4: the figure of b_GO has no part 'tail'"},
        {"art/x/a.svg", Figure("loop b_GO 4 bot limp"), "a.svg:3: no motion is called 'limp'"},
        {"art/x/a.svg", Figure("once b_GO 4 bot\n head x 0 4:1"), "a.svg:4: a key lies past"},
        {"art/x/a.svg", Figure("once b_GO_ON 4 bot"), "a.svg:3: a clip is named PREFIX_NAME"},
        {"rooms/a.room", Grid("###\n#.\n###"), "a.room:5: this row has 2 cells, the first has 3"},
        {"rooms/a.room", Grid("###\n#?#\n###"), "a.room:5: '?'"},
        {"rooms/a.room", Grid("###\n^.#\n###"), "a.room:5: column 1: '^' needs floor below it"},
        {"rooms/a.room", Grid("...\n.#.\n..."), "a.room:5: column 2: '#' is too thin"},
        {"rooms/a.room", Grid("...\n\nEASY 1 rat | 2 bat"), "a.room:6: 'bat'"},
        {"rooms/a.room", Grid("...\n\nEASY 1 rat |"), "a.room:6: expected"},
        {"rooms/a.room", Grid("...\n\nEAZY 1 rat"), "a.room:6: 'EAZY'"},
    };
    Write("rooms/legend.json", kLegend);
    for (const auto& [file, text, expected] : mistakes) {
        Write(file, text);
        // Twice, since a failed job must not pass for done.
        for (int run = 0; run < 2; ++run) {
            // A failed job is recorded with fingerprint 0, which does not match in the second run,
            // so the same error has to come again.
            const auto errors = Bake().errors;
            ASSERT_EQ(errors.size(), 1u) << expected;
            EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, errors[0]);
        }
        // Without this the mistake would still be reported in the next case, and the count of one
        // error would fail.
        fs::remove(content / file);
    }
}

// Follows one output folder through a series of changes, so the order of the steps counts: each
// expected number of baked jobs depends on the state that the step before left.
TEST_F(BakeTest, RedoesOnlyWhatChangedAndGivesTheSameBytes) {
    Write("art/common.svg", "<svg/>");
    Write("art/x/a.svg", Figure("loop b_GO 6 bot\n head turn 0 40"));
    Write("rooms/legend.json", kLegend);
    Write("rooms/a.room", Grid("##^##\n#...#\n#...#\n\nEASY 2 rat"));
    Write("scenes/a.json", "[] // empty");
    // Three jobs: the atlas `x`, the room and the scene. The common drawing and the legend are
    // only inputs, and give no job of their own.
    ASSERT_EQ(Bake().baked, 3);
    const auto first = AllBaked();
    EXPECT_EQ(Bake().baked, 0);

    // The ledger goes as well, so every job runs afresh and has to give the same bytes as the
    // first time.
    fs::remove_all(output);
    Bake();
    EXPECT_EQ(AllBaked(), first);

    // The common drawing is an input of the atlas alone, so one job runs again.
    Write("art/common.svg", "<svg> </svg>");
    EXPECT_EQ(Bake().baked, 1);
    // No input has changed here, but a job also runs again when one of its recorded files is
    // missing.
    fs::remove(output / "x.0.png");
    EXPECT_EQ(Bake().baked, 1);
    // The tool text is part of every fingerprint, so a new one makes all three jobs run.
    EXPECT_EQ(RunJobs(ContentJobs(content), output, "a newer baker").baked, 3);

    // With its sources gone no job makes the atlas, and its old files have to go, while those of
    // the other jobs stay.
    fs::remove_all(content / "art/x");
    Bake();
    EXPECT_FALSE(fs::exists(output / "x.atlas") || fs::exists(output / "x.0.png"));
    EXPECT_TRUE(fs::exists(output / "scenes/a.json"));
}

TEST_F(BakeTest, MergesTheFilesOfATable) {
    Write("data/Table/a.json", R"({"rows": [1], "texts": {"x": "a"}})");
    Write("data/Table/b.json", R"({"rows": [2], "texts": {"y": "b"}})");
    Bake();
    EXPECT_EQ(Baked("data/Table.json"), R"({"rows": [1, 2], "texts": {"x": "a", "y": "b"}})"_json);

    // `x` has a plain value in a.json already. The error names c.json because that file is merged
    // later.
    Write("data/Table/c.json", R"({"texts": {"x": "c"}})");
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "c.json: 'Table/texts/x' clashes", Bake().errors.at(0));
}

// Follows templates into rows. The rat takes `moveSpeed` 3 from the template that it extends,
// loses `friction` to the null, turns `SPECIAL` into 1 by its position, and gets `shieldNum` from
// the row by hand. The `recoil` of the gun has no column, so it is left out.
TEST_F(BakeTest, MakesTheRowsOfRolesGunsAndGoodsFromTheirTemplates) {
    Write("data/AssetInfo/a.json", R"({
      "roleInfos": [{"nameID": "rat", "prefabPath": "prefabs/rat"}, {"nameID": "hero", "prefabPath": "prefabs/hero"}],
      "gunInfos": [{"nameID": "pea", "prefabPath": "prefabs/pea"}],
      "proInfos": [{"nameID": "cog", "prefabPath": "prefabs/cog"}]})");
    Write("prefabs/enemy.json", R"({"components": {"EnemyRoleProperty": {"moveSpeed": 3, "friction": 2}}})");
    Write("prefabs/rat.json", R"({"extends": "prefabs/enemy", "components": {
      "EnemyRoleProperty": {"roleName": "rat", "enemyType": "SPECIAL", "heartNum": 4, "friction": null}}})");
    Write("prefabs/hero.json", R"({"components": {"PlayerRoleProperty": {"roleName": "hero", "heartNum": 9}}})");
    Write("prefabs/pea.json", R"({"components": {"BoxCollider": {}, "IndWeaponBase#2": {
      "gunID": "pea", "ind": true, "bulletLimit": 99, "bulletCount": 99, "recoil": 1}}})");
    Write("prefabs/cog.json", R"({"components": {"PassivitySkillProp": {"ID": "cog", "price": 7}}})");
    // A row by hand may add to its template, and stands after the made ones.
    Write("data/GoodsInfo/a.json", R"({"goodsItem": [{"id": "old", "price": 1}, {"id": "cog", "price": 7}, {}]})");
    Write("data/RoleInfo/a.json", R"({"enemyInfos": [{"roleName": "rat", "shieldNum": 2}]})");
    ASSERT_TRUE(Bake().errors.empty());

    EXPECT_EQ(Baked("data/RoleInfo.json"), R"({
      "enemyInfos": [{"roleName": "rat", "enemyType": 1, "heartNum": 4, "moveSpeed": 3, "shieldNum": 2}],
      "playerInfos": [{"roleName": "hero", "heartNum": 9}]})"_json);
    EXPECT_EQ(Baked("data/WeaponInfo.json"),
              R"({"guns": [{"gunID": "pea", "bulletOriLimit": 99, "indGun": true}]})"_json);
    EXPECT_EQ(Baked("data/GoodsInfo.json"),
              R"({"goodsItem": [{"id": "cog", "price": 7}, {"id": "old", "price": 1}, {}]})"_json);

    // The first case contradicts a template, the others break one. Each gives a single error,
    // because a template's own job only reads its file, without following `extends` or looking for
    // an asset.
    const struct {
        std::string file, text, expected;
    } mistakes[] = {
        {"data/RoleInfo/a.json", R"({"enemyInfos": [{"roleName": "rat", "heartNum": 5}]})",
         "RoleInfo: the row of \"rat\" gives \"heartNum\": 5, its template 4"},
        {"prefabs/cog.json", R"({"components": {"PassivitySkillProp": {"ID": "cog"}}})",
         "cog.json: gives no \"price\""},
        {"prefabs/pea.json", R"({"components": {"IndWeaponBase": {"gunID": "bean"}}})",
         "pea.json: no component gives \"gunID\": \"pea\""},
        {"prefabs/hero.json", R"({"extends": "prefabs/nobody"})", "hero.json: no template \"prefabs/nobody\""},
    };
    for (const auto& [file, text, expected] : mistakes) {
        const std::string before = ReadFile(content / file);
        Write(file, text);
        const auto errors = Bake().errors;
        ASSERT_EQ(errors.size(), 1u) << expected;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, errors[0]);
        // Puts the good text back, so that the next case again has one mistake only.
        Write(file, before);
    }
}

// Each clip lists the left edge expected in each frame. A loop heads back to its first key, so 0
// 20 over 4 frames gives 0 10 20 10, while a key at 100% lies on the frame after the last. In the
// `nod` case the doubled track 0 20 40 20 comes a quarter of the loop, one frame, later: 20 0 20
// 40.
TEST_F(BakeTest, TracksPutAPartWhereTheirKeysSay) {
    const std::pair<std::string, std::vector<int>> clips[] = {
        {"once b_GO 5 bot\n head x 0 20 0 linear", {0, 10, 20, 10, 0}},
        {"loop b_GO 4 bot\n head x 0 20", {0, 10, 20, 10}},
        {"loop b_GO 4 bot\n head x 0 100%:40 linear", {0, 10, 20, 30}},
        {"once b_GO 4 bot\n head x 0 3:9 step\n self x 1", {1, 1, 1, 10}},
        {"motion nod\n self x 0 20\nloop b_GO 4 bot nod@head*2~.25", {20, 0, 20, 40}},
        {"once b_GO 2 bot\n head turn 0 90", {0, -10}},
        {"once b_GO 2 bot\n head x 0 5\n picture sx -1", {-10, -15}},
    };
    for (const auto& [clip, expected] : clips) {
        Write("art/x/a.svg", Figure(clip));
        std::vector<int> leftEdges;
        // The place of the picture plus that of the first visible pixel in it, so transparent
        // margins do not count.
        for (const Sprite& frame : DrawAtlas(content, "x"))
            leftEdges.push_back(frame.box.x + frame.picture.VisibleBox().x);
        EXPECT_EQ(leftEdges, expected) << clip;
    }
}

// At unit 540 two units make a pixel, so the box of 80 gives a size of 40. The origin lies 40
// units inside the box, hence the pivot at 20. The picture starts 20 and 40 units in, at pixel 10
// and 20, and the transparent pixel around it brings the offset to 9 and 19.
TEST_F(BakeTest, AtlasGivesTrimPivotAndBorder) {
    Write("art/x/a.svg", R"(<svg unit="540" fill="white">
        <rect id="icon" box="-40 -40 80 80" x="-20" y="0" width="20" height="20"/>
        <rect id="twin" x="100" y="100" width="20" height="20"/>
        <rect id="panel" slice="2 4 6 8" width="40" height="60"/></svg>)");
    Bake();
    const auto sprites = Baked("x.atlas")["sprites"];
    const auto& icon = sprites["icon"];
    EXPECT_EQ(icon["size"], "[40, 40]"_json);
    EXPECT_EQ(icon["pivot"], "[20, 20]"_json);
    EXPECT_EQ(icon["offset"], "[9, 19]"_json) << "one transparent pixel is kept around the picture";
    // 20 units are 10 pixels, and the transparent pixel on either side makes 12.
    EXPECT_EQ(icon["rect"][2], 12);
    // Equal pictures share one place on the page.
    EXPECT_EQ(sprites["twin"]["rect"], icon["rect"]);
    EXPECT_EQ(sprites["panel"]["size"], "[20, 30]"_json);
    EXPECT_EQ(sprites["panel"]["border"], "[1, 2, 3, 4]"_json);
}

// The two squares differ in colour on purpose: equal pictures would share one place, and no second
// page would be needed.
TEST_F(BakeTest, SpillsOntoFurtherPages) {
    Write("art/x/a.svg", R"(<svg unit="270"><rect id="a" width="1100" height="1100" fill="white"/>
                                            <rect id="b" width="1100" height="1100" fill="black"/></svg>)");
    Bake();
    const auto atlas = Baked("x.atlas");
    EXPECT_EQ(atlas["pages"], R"(["x.0.png", "x.1.png"])"_json);
    EXPECT_NE(atlas["sprites"]["a"]["page"], atlas["sprites"]["b"]["page"]);
}

}  // namespace
}  // namespace bake
