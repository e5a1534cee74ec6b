/*
 * Checks sprite animation at three levels: the bare frame player, the controller that picks a clip
 * by type name, and the helpers for emoji bubbles and facing names. The player tests go through
 * Recorder, which turns the sprites shown and the callbacks run into one string, so a single
 * comparison covers order, repeats and finish. The controller tests build an object from JSON and
 * read the name and mirroring of its SpriteRenderer. Time moves only through Step and StepSeconds,
 * so the expected strings follow from the number of steps.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/roles/animation/EmojiMgr.h"
#include "game/roles/animation/GDirectAnimaUtil.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "support/AllocationCounter.h"
#include "support/GameTest.h"

namespace {

// Plays sprites named "0", "1", ... at one a frame, and writes down what it shows; "." is the finish.
class Recorder : public FrameAnimation {
public:
    // The count must lie between 0 and 4, as list holds no more than four sprites.
    FrameList Frames(int count) { return FrameList(list).first(count); }
    AnimaCall Finish() {
        // Captures this, so the recorder has to outlive the play that holds the callback.
        return [this] { shown += '.'; };
    }

    std::string shown;

private:
    void SetRenderSprite(const Sprite* sprite) override { shown += sprite->Name(); }

    std::array<Sprite, 4> sprites{{{"0", {}}, {"1", {}}, {"2", {}}, {"3", {}}}};
    // Points into sprites of the same object, so sprites has to be declared first and a copied
    // Recorder would still refer to the original's sprites.
    std::array<const Sprite*, 4> list{&sprites[0], &sprites[1], &sprites[2], &sprites[3]};
};

using Animation = GameTest;
constexpr Vector3 plain{1};

// With an interval of 0 a looping Play shows 13 sprites in 12 steps: one from the call itself and
// one from each step. That is why many expectations begin with a doubled 0. A round count of -1 in
// PlayOnce still gives one round, and PlayPingPong with 0 rounds shows a single frame and
// finishes. Ping-pong does not repeat its turning frames: two rounds of three frames give 01210
// and then 1210.
TEST_F(Animation, EachModeShowsItsFramesInOrder) {
    const std::pair<const char*, void (*)(Recorder&)> cases[] = {
        {"0012012012012", [](Recorder& r) { r.Play(r.Frames(3), 0, plain); }},
        {"0012.", [](Recorder& r) { r.PlayOnce(r.Frames(3), 0, plain, r.Finish()); }},
        {"00101.", [](Recorder& r) { r.PlayOnce(r.Frames(2), 0, 2, plain, r.Finish()); }},
        {"001.", [](Recorder& r) { r.PlayOnce(r.Frames(2), 0, -1, plain, r.Finish()); }},
        {"210210.", [](Recorder& r) { r.PlayRewind(r.Frames(3), 0, plain, 2, false, r.Finish()); }},
        {"012101210.", [](Recorder& r) { r.PlayPingPong(r.Frames(3), 0, plain, 2, r.Finish()); }},
        {"0.", [](Recorder& r) { r.PlayPingPong(r.Frames(3), 0, plain, 0, r.Finish()); }},
        {"00.", [](Recorder& r) { r.PlayPingPong(r.Frames(1), 0, plain, 1, r.Finish()); }},
        {"121.",
         [](Recorder& r) {
             // Shows nothing until the first step. The limit set right after it therefore holds
             // from the very first sprite, and 0 stays out of the result.
             r.PlayPingPong(r.Frames(4), 0, plain, 1, r.Finish());
             r.SetFrameIndexLimit(1, 2);
         }},
        {"001!201!2.",
         [](Recorder& r) {
             // The call belongs to frame 1 and runs after that sprite is shown, once in each of
             // the two rounds.
             r.PlayInFrameCall(
                 r.Frames(3), 0, plain, 1, [&r] { r.shown += '!'; }, r.Finish(), 2);
         }},
        {"0a0b1.",
         [](Recorder& r) {
             // Here the call comes before its sprite: after the opening 0, a precedes the 0 of the
             // first step and b precedes 1.
             r.PlayEveryFrameCall(
                 r.Frames(2), 0, 1, plain, [&r](int frame) { r.shown += char('a' + frame); }, r.Finish(), false);
         }},
        {"0012123.",
         [](Recorder& r) {
             // Frame 0 leads in, then the loop from frameMin up to but not including frameMax runs
             // twice as 1 2 1 2, and frame 3 trails out before the finish.
             r.PlayByParam(
                 {.sprites = r.Frames(4), .frameMin = 1, .frameMax = 3, .roundCount = 2, .finishCall = r.Finish()});
         }},
        {"0210.",
         [](Recorder& r) {
             // A start index of 9 is held to the last frame, 2, rather than wrapped to 0, and the
             // pointer of -1 then walks down to 0. The leading 0 comes from the call itself.
             r.PlayByParam({.sprites = r.Frames(3), .finishCall = r.Finish(), .pointer = -1, .startFrameIndex = 9});
         }},
        {"1", [](Recorder& r) { r.ChangeSpriteAndPlayInIndex(r.Frames(2), plain, 7); }},
    };
    for (const auto& [expected, start] : cases) {
        const Ref<Recorder> recorder = MakeWith<Recorder>();
        start(*recorder);
        Step(12);
        EXPECT_EQ(recorder->shown, expected);
    }
}

// The second PlayOnce replaces the finish callback while that callback is still running. The 40
// characters are too long for the usual in-place string storage, so mark sits on the heap, and
// reading it afterwards would touch freed memory if the replaced callback had been destroyed at
// once. The dash stands after the third 0 because the new play shows its first sprite inside the
// call.
TEST_F(Animation, ACallbackMayStartAnotherPlayAndOutlivesItsReplacement) {
    Recorder& r = *MakeWith<Recorder>();
    r.PlayOnce(r.Frames(1), 0, plain, [&r, mark = std::string(40, '-')] {
        r.PlayOnce(r.Frames(2), 0, plain, r.Finish());
        r.shown += mark.back();
    });
    Step(8);
    EXPECT_EQ(r.shown, "000-01.");
}

// At 60 frames a second an interval of 0.095 s needs six steps, as five cover only 0.083 s. The
// first step shows 0 again and the next six bring 1.
TEST_F(Animation, FollowsThePauseUnlessUnscaledAndKeepsItsStepAcrossClips) {
    Recorder& r = *MakeWith<Recorder>();
    r.Play(r.Frames(4), 0.095f, plain);
    Step(1 + 6);
    GameMgr::SetGamePause();
    Step(30);
    EXPECT_EQ(r.shown, "001");
    r.unScaleTime = true;
    Step(3);
    // Three steps before this call and three after it make up one interval. Had the call reset the
    // elapsed time, 2 would not show yet; had it restarted the clip, 0 would show instead.
    r.PlayGoOn(r.Frames(3), 0.095f, plain);
    Step(3);
    EXPECT_EQ(r.shown, "0012");
}

class Controller : public EngineTest {
protected:
    // The types are pasted in as JSON text, so each entry must bring its own quotes and commas.
    Ref<GFrameAnimaController> WithTypes(const std::string& types) {
        return Make(R"({ "components": { "SpriteRenderer": {}, "GFrameAnimation": { "renderTrans": "." },
            "GFrameAnimaController": { "FrameAnimaPath": "animaAtlas/player", "atlasAnimaName": "p",
                                       "gFrameAnimaStr": [)" +
                    types + "] } } }")
            ->GetComponent<GFrameAnimaController>();
    }

    // Reads the sprite without a step in between, so it relies on the controller showing the first
    // frame within the call.
    static std::string Showing(Ref<GFrameAnimaController> controller, const char* type) {
        controller->PlayFrameAnimaByType(type);
        const Ref<SpriteRenderer> sprite = controller->GetComponent<SpriteRenderer>();
        return sprite->GetSprite()->Name() + (sprite->FlipX() ? " mirrored" : "");
    }
};

// A star stands for the facings, and left ones borrow the right-hand picture mirrored: WALK_BL
// shows WALKBS flipped. A name after the equals sign picks other sprites, a number sets the speed,
// and the word mirror flips an entry whose sprites would otherwise show unflipped.
TEST_F(Controller, ReadsItsTypesFromShortTexts) {
    const auto controller = WithTypes(R"("WALK_* 0.6", "HIT_*=IDLEF", "AIM_L=FLASHB mirror", "IDLE_B")");
    EXPECT_EQ(Showing(controller, "WALK_BL"), "p_WALKBS_0 mirrored");
    EXPECT_EQ(Showing(controller, "WALK_FR"), "p_WALKFS_0");
    EXPECT_EQ(Showing(controller, "HIT_FL"), "p_IDLEF_0 mirrored");
    EXPECT_EQ(Showing(controller, "AIM_L"), "p_FLASHB_0 mirrored");
    EXPECT_EQ(Showing(controller, "IDLE_B"), "p_IDLEB_0");
    EXPECT_EQ(controller->GetAnimaSpeedByType("WALK_F"), 0.6f);
}

// The two misses differ. JUMP is not a listed type, so both the sprite and the playing type stay.
// SWIM is listed but has no sprites, so the type changes while the old sprite remains.
TEST_F(Controller, ReportsAMissAndPlaysOn) {
    const auto controller = WithTypes(R"("IDLE_F", "SWIM")");
    Showing(controller, "IDLE_F");
    EXPECT_EQ(Showing(controller, "JUMP"), "p_IDLEF_0");
    EXPECT_EQ(controller->PlayingType(), "IDLE_F");
    ExpectFault("JUMP");
    EXPECT_EQ(Showing(controller, "SWIM"), "p_IDLEF_0");
    EXPECT_EQ(controller->PlayingType(), "SWIM");
    ExpectFault("p_SWIM");
    controller->PlayFrameAnimaByType("");
    EXPECT_EQ(Logged("PlayFrameAnimaByType error"), 1);

    // The star already covers IDLE_F, so the second entry is reported as a duplicate, and even
    // IDLE_B is then not available.
    EXPECT_FALSE(WithTypes(R"("IDLE_*", "IDLE_F")")->AnimationTypeIsExist("IDLE_B"));
    ExpectFault("IDLE_F stands twice");
}

TEST_F(Controller, ThousandsOfLoopsRunAndRestartWithoutAllocating) {
    const Ref<SceneObject> original = WithTypes(R"("WALK_* 0.3")")->GetSceneObject();
    std::vector<Ref<GFrameAnimaController>> all;
    for (int count = 0; count < 2000; ++count) all.push_back(original->Clone()->GetComponent<GFrameAnimaController>());
    // Lets the clones do their start-up work before counting begins, since only restarting and
    // running have to be free of allocations.
    Step(2);

    const AllocationCounter allocations;
    for (const auto controller : all) controller->PlayFrameAnimaByType("WALK_FL");
    Step(20);
    EXPECT_EQ(allocations.Count(), 0);
}

// A round count of -1 keeps the talking bubble up until CloseEmoji, while the angry one ends by
// itself within three seconds. Child 2 is the angry bubble, after emojiPos and the talking one.
// Closing a bubble does not run its callback, so finished stays at 1 although both end up in the
// pool.
TEST_F(Animation, ABubblePlaysOnceOrUntilItIsClosed) {
    const Ref<Transform> role = Make(R"({ "children": { "emojiPos": { "position": [0, 0.5] } } })")->GetTransform();
    int finished = 0;
    EmojiMgr::ShowEmoji(ConstDefine::EMOJI_TALKING, role, -1, [&] { ++finished; });
    EmojiMgr::ShowEmoji(ConstDefine::EMOJI_ANGRY, role, 1, [&] { ++finished; });
    EXPECT_THAT(role->Child(2)->Position(), IsNear({0, 0.5f}));
    StepSeconds(3);
    EXPECT_EQ(role->ChildCount(), 2);
    EmojiMgr::CloseEmoji(role);
    EXPECT_EQ(ObjPool::CountInPool(ConstDefine::emojiPrefabPath), 2);
    EXPECT_EQ(finished, 1);
}

TEST(Directions, EachDivisionNamesItsSectors) {
    using Division = std::uint8_t (*)(Vector2, Vector2);
    // Walks round the circle from the given first angle and strips the three letters of AIM,
    // leaving the facing suffixes in order. Angles count from the right, so 90 degrees is B and
    // 270 is F.
    const auto round = [](Division division, int first, int step) {
        std::string names;
        for (int degrees = first; degrees < 360; degrees += step) {
            names +=
                GDirectAnimaUtil::GetAnimaNameByState(RoleState::AIM, division({}, DirectionOf(degrees))).substr(3);
        }
        return names;
    };
    EXPECT_EQ(round(GDirectAnimaUtil::Get4DirByPos, 0, 90), "_R_B_L_F");
    EXPECT_EQ(round(GDirectAnimaUtil::GetDirByPos, 30, 60), "_BR_B_BL_FL_F_FR");
    EXPECT_EQ(round(GDirectAnimaUtil::Get8DirByPos, 0, 45), "_R_BR_B_BL_L_FL_F_FR");
    EXPECT_EQ(round(GDirectAnimaUtil::Get12DirByPos, 0, 30), "_R_BRD_BRU_B_BLU_BLD_L_FLU_FLD_F_FRD_FRU");

    // Points on a border need a fixed answer: no direction at all gives BR, straight left gives BL
    // rather than FL, and the lower diagonals go to R and L rather than F.
    EXPECT_EQ(GDirectAnimaUtil::GetDirByPos({}, {}), ConstDefine::DIR_BR);
    EXPECT_EQ(GDirectAnimaUtil::GetDirByPos({}, {-1, 0}), ConstDefine::DIR_BL);
    EXPECT_EQ(GDirectAnimaUtil::Get4DirByPos({}, {1, -1}), ConstDefine::DIR_R);
    EXPECT_EQ(GDirectAnimaUtil::Get4DirByPos({}, {-1, -1}), ConstDefine::DIR_L);
}

// A facing number is valid only together with its state: 9 names a clip for DEAD but none for
// IDLE. Such pairs give an empty name, and so does 18 for AIM.
TEST(Directions, NotEveryStateHasAClipInEveryFacing) {
    using enum RoleState;
    const std::tuple<RoleState, std::uint8_t, const char*> cases[] = {{CHANGE, 5, "CHANGE_BR"},
                                                                      {BREAK, 2, "BREAK_F"},
                                                                      {REBIRTH, 4, "REBIRTH_B"},
                                                                      {DEAD, 9, "DEAD_L"},
                                                                      {IDLE, 9, ""},
                                                                      {WALK, 12, ""},
                                                                      {HIDE, 0, ""},
                                                                      {AIM, 6, ""},
                                                                      {AIM, 18, ""}};
    for (const auto& [state, dir, name] : cases) EXPECT_EQ(GDirectAnimaUtil::GetAnimaNameByState(state, dir), name);
}

}  // namespace
