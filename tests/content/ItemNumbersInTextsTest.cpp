/*
 * Keeps the numbers in the descriptions true to the game. The table lists, for each text, the
 * numbers it must say and, where they come from a template, the fields behind them. NumbersIn
 * pulls the numbers out of a text, and SaidValue turns a field into the form a text would use. The
 * test first compares both languages with the table and then the table with the templates, so a
 * change in one place alone fails.
 */
#include <regex>
#include <set>

#include "content/ContentTest.h"
#include "game/prosthesis/GProsthesisAbs.h"

namespace {

// A number of the template that a description says, once scaled: per mille becomes per cent, a speed a share of the
// player's, a count of extra copies the copies in all.
struct FromTemplate {
    // The name under which the component describes the field. The value is multiplied by the
    // factor before the offset is added: 300 per mille at 0.1 is said as 30, and 3 extra copies
    // with an offset of 1 as 4.
    std::string_view field;
    float factor = 1;
    float offset = 0;
};

struct Said {
    std::string key;
    // As a set it ignores order and repeats, so a text that says 1 twice lists it once. The
    // spelling counts: "0.5" and "0.50" differ.
    std::set<std::string> numbers;  // Every number that each language's text says, as it says it.
    // Left empty for scripted items and skills, whose texts are then compared with the table
    // alone.
    std::vector<FromTemplate> fields = {};
};

// One unit of speed is about 6.67 per cent, so a delta of 3 is said as 20.
constexpr float percentOfPlayerSpeed = 100 / 15.0f;  // The player's row walks at 15.

// Every offered item and every skill. The numbers of scripted items and skills are in their code, and this table is
// what they were read as: a change of one needs its texts and this table changed with it.
const std::vector<Said>& Table() {
    // Built once, at the first call. A row with fields needs a key of the form "goods_<id>_des",
    // because the test finds the template by that id. Several fields may lead to the same number:
    // scrapPlating has three fields for its two numbers.
    static const std::vector<Said> table = {
        {"goods_pistonArm_des", {"30"}, {{"damageRatio"}}},
        {"goods_scrapPlating_des", {"1", "10"}, {{"heartNum"}, {"heartNumMax"}, {"bruisingRevertHeartPercent", 0.1f}}},
        {"goods_luckyGyro_des", {"20"}, {{"bruisingRevertHeartPercent", 0.1f}}},
        {"goods_springLegs_des", {"20"}, {{"moveSpeedDelta", percentOfPlayerSpeed}}},
        {"goods_leechPump_des", {"8", "1"}, {{"enemyDiedRevertHeartPercent", 0.1f}}},
        {"goods_drumMag_des", {"60"}, {{"bulletLimitAddRatio"}}},
        {"goods_railBarrel_des", {"25", "50"}, {{"bulletSpeedRatio"}, {"bulletLifeDistance"}}},
        {"goods_seekerEye_des", {"4"}, {{"traceCountEveryClip"}}},
        {"goods_backupBattery_des", {"1"}, {{"gameLife"}}},
        {"goods_mirrorPlate_des", {"10"}, {{"bruisingRevertHeartPercent", 0.1f}}},
        {"goods_twinTrigger_des", {"40", "10"}, {{"repeatShootRatio", 0.1f}}},
        {"goods_helixRifling_des", {"1"}, {{"divideRotateCount"}}},
        {"goods_fireworkShell_des", {"4"}, {{"divideDisappearBulletNum", 1, 1}}},
        {"goods_pinballFlipper_des", {"2", "1"}, {{"hitRoleBodyBounce"}, {"bounceRebuildCount"}}},
        {"goods_ghostRounds_des", {}},
        {"goods_overcharger_des", {"50"}},
        {"goods_drillTip_des", {}},
        {"goods_rubberRounds_des", {"3"}},
        {"goods_splitPrism_des", {"2"}},
        {"goods_wrathCore_des", {"50"}},
        {"goods_bubbleBand_des", {"80", "1", "8"}},
        {"goods_grudgeLedger_des", {"6", "1"}},
        {"goods_panicFlash_des", {"5", "2"}},
        {"goods_panicValve_des", {"10", "50"}},
        {"goods_rageGland_des", {"10", "50", "100"}},
        {"goods_echoHammer_des", {"1"}},
        {"goods_aftershockCoil_des", {"1", "3", "2"}},
        {"goods_anchorBarb_des", {"0.5"}},
        {"goods_splitterCore_des", {"3", "1", "76"}},
        {"goods_steadyGrip_des", {}},
        {"goods_runGunBoots_des", {"40"}},
        {"goods_lastRoundCam_des", {"50"}},
        {"goods_shrinkField_des", {"0.6"}},
        {"goods_napalmJet_des", {"12"}},
        {"goods_dryFireBomb_des", {}},
        {"goods_arcChain_des", {"10"}},
        {"goods_frostSoles_des", {"1", "60", "3"}},
        {"goods_dashScatter_des", {"7", "1"}},
        {"goods_homingChip_des", {}},
        {"goods_shrapnelJacket_des", {"0.2"}},
        {"goods_serpentBarrel_des", {"1"}},
        {"goods_ricochetPlate_des", {"5"}},
        {"goods_clockworkHeart_des", {"1", "24"}},
        {"goods_frostRounds_des", {"20", "3"}},
        {"goods_chainReactor_des", {"5", "1"}},
        {"goods_killRush_des", {"5"}},
        {"goods_spurSpring_des", {"0.5", "5", "22"}},
        {"goods_burstCharge_des", {"1"}},
        {"goods_blinkCoil_des", {"1"}},
        {"goods_statueCore_des", {"3"}},
        {"goods_decoyLens_des", {"5"}},
        {"goods_ringBurst_des", {"3", "36", "0.2", "1"}},
        {"goods_surgeCell_des", {"50", "10"}},
        {"goods_hackChip_des", {}},
        {"goods_aegisCore_des", {"5"}},
        {"goods_backspinGear_des", {}},
        {"goods_cryoPulse_des", {"5"}},
        {"goods_timeBrake_des", {"5"}},
        {"goods_nitroTank_des", {"20", "10"}},
        {"goods_bloodBank_des", {"1", "10"}},
        {"goods_patchKit_des", {"5", "1"}},
        {"goods_dampCoil_des", {"1", "0.5"}},
        {"goods_shieldBeacon_des", {"1"}},
        // "a/b/c" gives the numbers of levels 1, 2 and 3.
        {"skill_1_des", {"30", "20", "10", "4", "7", "1", "2", "3"}},
        {"skill_2_des", {"6", "5", "10", "15", "40", "50", "60", "2", "3", "4", "1"}},
        {"skill_3_des", {"5", "8", "13", "2", "3", "4", "1"}},
        {"skill_4_des", {"2", "10"}},
        {"skill_5_des", {"6", "9", "12", "1", "2", "3"}},
        {"skill_6_des", {"1.4", "2.4", "10", "1", "2", "3"}},
        {"skill_7_des", {"30", "8"}},
        {"skill_8_des", {"1", "0.2", "8"}},
    };
    return table;
}

std::set<std::string> NumbersIn(const std::string& text) {
    // A point counts only with digits after it: "1.4" is one number, "12." gives "12", and
    // "30/20/10" gives three. Signs and per cent marks are dropped, so a loss and a gain of 20
    // look alike.
    static const std::regex number(R"(\d+(\.\d+)?)");
    std::set<std::string> numbers;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), number); found != std::sregex_iterator(); ++found)
        numbers.insert(found->str());
    return numbers;
}

// The field's value in the text's form: a whole number, or one with a single decimal.
std::optional<std::string> SaidValue(const FieldList& fields, const FromTemplate& from) {
    // An unknown name and a field that is neither int nor float both give nothing, which the test
    // reports as a missing number.
    const auto field = std::ranges::find(fields, from.field, &FieldEntry::name);
    if (field == fields.end()) return std::nullopt;
    float value = 0;
    // The operations pointer tells the field's type, and must be checked before the address is
    // cast to it.
    if (field->operations == &fieldOperations<int>) {
        value = static_cast<float>(*static_cast<const int*>(field->address));
    } else if (field->operations == &fieldOperations<float>) {
        value = *static_cast<const float*>(field->address);
    } else {
        return std::nullopt;
    }
    // Rounding to one decimal comes before the test for a whole number, because the factors are
    // inexact: 3 * 6.67 may land a hair off 20, and would otherwise be written "20.0" instead of
    // "20".
    const float said = std::round((value * from.factor + from.offset) * 10) / 10;
    return said == std::round(said) ? fmt::format("{}", static_cast<int>(said)) : fmt::format("{:.1f}", said);
}

}  // namespace

TEST_F(ContentTest, EveryDescriptionSaysTheNumbersOfWhatItDescribes) {
    std::set<std::string> keys;
    for (const Said& said : Table()) keys.insert(said.key);
    // Only this direction is checked: an item on offer needs a row, while a row may describe
    // something that is not on offer.
    for (const GAssetPrefabInfo& row : GAssetMgr::AssetPrefabJsonData().proInfos)
        EXPECT_TRUE(keys.contains("goods_" + row.nameID + "_des")) << row.nameID << " is offered and not in the table";

    for (const Said& said : Table()) {
        SCOPED_TRACE(said.key);
        for (const char* language : {"CN", "EN"}) {
            GAssetMgr::SetIntCode(language);
            // The sets must be equal, so a number too many in a text fails as surely as one that
            // is missing.
            EXPECT_EQ(NumbersIn(GAssetMgr::GetIntStr(said.key)), said.numbers) << language;
        }
        // Rows of skills stop here, and must, since the id below is cut out for keys that begin
        // with "goods_".
        if (said.fields.empty()) continue;
        // Cuts off the 6 characters of "goods_" and the 4 of "_des": from the 19 of
        // "goods_pistonArm_des", the 9 from position 6 on are "pistonArm".
        const std::string id = said.key.substr(6, said.key.size() - 6 - 4);
        const Ref<SceneObject> root = Templates::Load("prefabs/prosthesis/" + id);
        const Ref<GProsthesisAbs> item = root ? root->GetComponent<GProsthesisAbs>() : nullptr;
        ASSERT_TRUE(item);
        // The entries point into the item itself, so its values are read while `item` is held.
        const FieldList fields = FieldsOf(*item);
        for (const FromTemplate& from : said.fields) {
            const auto value = SaidValue(fields, from);
            ASSERT_TRUE(value) << "no number " << from.field;
            // Each field must give one of the listed numbers, but not each number needs a field:
            // leechPump says two and has one field. Which number a field matched is not checked.
            EXPECT_TRUE(said.numbers.contains(*value)) << from.field << " says " << *value;
        }
    }
}
