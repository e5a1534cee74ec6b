#include "engine/render/SpriteRenderer.h"
#include "game/core/GTransformExtensions.h"
#include "game/core/GameMgr.h"
#include "game/core/time/GBehaviourExtension.h"
#include "game/core/time/Waits.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "support/GameTest.h"

namespace {

// Awaits what the test gives it, and notes the frame at which each wait ended.
class Waiter : public Component {
public:
    Routine WaitFor(RoutineWait wait) {
        co_await wait;
        endedAt = Clock::Frame();
    }

    Routine WatchClip(ClipWatch clip) {
        co_await clip.Frame();
        frameAt = Clock::Frame();
        co_await clip.End();
        endedAt = Clock::Frame();
    }

    Routine Beat(float interval, TweenRate rate = TweenRate::Fixed) {
        const HeldBeat beat(interval, rate);
        while (true) {
            co_await beat.Next();
            beats.push_back(Clock::Frame());
        }
    }

    Routine TimerBeats(float interval) {
        const TimerBeat beat(interval);
        while (true) {
            co_await beat.Next();
            beats.push_back(Clock::Frame());
        }
    }

    std::int64_t frameAt = -1, endedAt = -1;
    std::vector<std::int64_t> beats;
};

// Runs what it is given in the per-frame steps of the next frame, once.
class InFrame : public Component {
public:
    void OnFrame() override {
        if (const auto run = std::exchange(then, {})) run();
    }

    std::function<void()> then;
};

// Runs what it is given in the routines phase of the next frame.
class InRoutine : public Component {
public:
    Routine Run(std::function<void()> then) {
        co_await NextFrame();
        then();
    }
};

class WaitsTest : public GameTest {
protected:
    Ref<GFrameAnimaController> Clips() {
        return Make(R"({ "components": { "SpriteRenderer": {}, "GFrameAnimation": { "renderTrans": "." },
            "GFrameAnimaController": { "FrameAnimaPath": "animaAtlas/player", "atlasAnimaName": "p",
                                       "gFrameAnimaStr": ["FLASH_F=FLASHF"] } } })")
            ->GetComponent<GFrameAnimaController>();
    }

    // Steps until the waiter's wait has ended, and gives the number of frames that took.
    int FramesUntilEnd(const Waiter& waiter, int most = 600) {
        const std::int64_t start = Clock::Frame();
        while (waiter.endedAt < 0 && Clock::Frame() - start < most) Step();
        return int(Clock::Frame() - start);
    }

    Ref<Waiter> waiter = MakeWith<Waiter>();
};

}  // namespace

TEST_F(WaitsTest, GameSecondsStandStillInThePauseAndRunSlowInBulletTime) {
    waiter->StartRoutine(waiter->WaitFor(GameSeconds(0.5f)));
    GameMgr::SetGamePause();
    Step(120);
    EXPECT_EQ(waiter->endedAt, -1);
    GameMgr::SetGameResume();
    ConstDefine::SetGameTimeScale(0.5f);
    EXPECT_EQ(FramesUntilEnd(*waiter), 60);
    ConstDefine::SetGameTimeScale(1);
}

TEST_F(WaitsTest, HeldSecondsAreHeldByAPauseThatComesDuringThemAndRunThroughOneTheyBeginIn) {
    waiter->StartRoutine(waiter->WaitFor(HeldSeconds(0.5f)));
    Step(10);
    GameMgr::SetGamePause();
    const auto begunInPause = MakeWith<Waiter>();
    begunInPause->StartRoutine(begunInPause->WaitFor(HeldSeconds(0.5f)));
    Step(100);
    EXPECT_EQ(waiter->endedAt, -1);
    EXPECT_NE(begunInPause->endedAt, -1);

    GameMgr::SetGameResume();
    EXPECT_EQ(FramesUntilEnd(*waiter), 20);
}

TEST_F(WaitsTest, AClipsWaitsEndInTheFramesOfItsCallbacks) {
    const auto clips = Clips();
    const std::int64_t first = Clock::Frame();
    std::int64_t frameCalled = -1, endCalled = -1;
    clips->PlayFrameInCallAnimaByType(
        "FLASH_F", 5, [&] { frameCalled = Clock::Frame() - first; }, [&] { endCalled = Clock::Frame() - first; });
    StepSeconds(3);
    ASSERT_GT(endCalled, frameCalled);
    ASSERT_GT(frameCalled, 0);

    const std::int64_t second = Clock::Frame();
    waiter->StartRoutine(waiter->WatchClip(PlayClipOnce(*clips, "FLASH_F", 5)));
    StepSeconds(3);
    EXPECT_EQ(waiter->frameAt - second, frameCalled);
    EXPECT_EQ(waiter->endedAt - second, endCalled);
}

TEST_F(WaitsTest, AClipCutOffByAnotherNeverEndsItsWait) {
    const auto clips = Clips();
    waiter->StartRoutine(waiter->WaitFor(ClipEnd(*clips, "FLASH_F")));
    Step(2);
    clips->PlayFrameAnimaByType("FLASH_F");
    StepSeconds(2);
    EXPECT_EQ(waiter->endedAt, -1);
}

TEST_F(WaitsTest, ATweensWaitEndsWithItWhetherItCompletesOrIsKilled) {
    float value = 0;
    const Tween completes = Tweens::Field(waiter, value, 1.0f, 0.25f);
    waiter->StartRoutine(waiter->WaitFor(TweenEnd(completes)));
    EXPECT_EQ(FramesUntilEnd(*waiter), 15);  // In the frame of the tween's own end call.

    const auto second = MakeWith<Waiter>();
    const Tween killed = Tweens::Field(second, value, 0.0f, 10);
    second->StartRoutine(second->WaitFor(TweenEnd(killed)));
    Step(3);
    killed.Kill();
    EXPECT_EQ(FramesUntilEnd(*second), 1);
}

// A beat of either rate steps in the frames of a repeating delayed call of that rate begun with it: through an interval
// of no whole number of frames, and through a pause.
TEST_F(WaitsTest, ABeatKeepsTheFramesOfARepeatingDelayedCallBegunWithIt) {
    for (const TweenRate rate : {TweenRate::Fixed, TweenRate::PerFrame}) {
        for (const float interval : {0.35f, 1.0f, 0.4f}) {
            SCOPED_TRACE(interval);
            const auto beating = MakeWith<Waiter>();
            std::vector<std::int64_t> calls;
            beating->StartRoutine(beating->Beat(interval, rate));
            GTransformExtensions::DelayedCallTarget(
                beating, interval, [&] { calls.push_back(Clock::Frame()); }, Tween::endless)
                .SetRate(rate);
            Step(100);
            GameMgr::SetGamePause();
            Step(50);
            GameMgr::SetGameResume();
            Step(200);
            EXPECT_EQ(beating->beats, calls);
            EXPECT_GE(calls.size(), 5u);
            beating->GetSceneObject()->Destroy();
            Step();
        }
    }
}

// Begun in the per-frame steps, in the routines phase or between frames, a held wait and a beat of either rate and a
// wait on a tween keep the frames of the delayed call or tween begun at the same point, and the timer waits those of a
// timer, through intervals of no whole number of frames.
TEST_F(WaitsTest, WaitsBegunInsideAFrameKeepTheFramesOfTheCallsTheyStandFor) {
    const auto inFrame = MakeWith<InFrame>();
    const auto inRoutine = MakeWith<InRoutine>();
    const std::map<std::string, std::function<void(std::function<void()>)>> starts{
        {"between frames", [](std::function<void()> start) { start(); }},
        {"per-frame steps", [&](std::function<void()> start) { inFrame->then = std::move(start); }},
        {"routines phase", [&](std::function<void()> start) { inRoutine->StartRoutine(inRoutine->Run(start)); }}};
    for (const auto& [where, startAt] : starts) {
        for (const TweenRate rate : {TweenRate::Fixed, TweenRate::PerFrame}) {
            SCOPED_TRACE(where + (rate == TweenRate::Fixed ? ", fixed" : ", per frame"));
            const auto held = MakeWith<Waiter>(), beat = MakeWith<Waiter>(), tweened = MakeWith<Waiter>();
            const auto timer = MakeWith<Waiter>(), timerBeat = MakeWith<Waiter>();
            std::int64_t calledAt = -1, tweenEndAt = -1, timerAt = -1;
            std::vector<std::int64_t> calls, timerCalls;
            float value = 0;
            startAt([&] {
                held->StartRoutine(held->WaitFor(HeldSeconds(0.5f, rate)));
                GTransformExtensions::DelayedCallTarget(held, 0.5f, [&] { calledAt = Clock::Frame(); }).SetRate(rate);
                beat->StartRoutine(beat->Beat(0.35f, rate));
                GTransformExtensions::DelayedCallTarget(
                    beat, 0.35f, [&] { calls.push_back(Clock::Frame()); }, Tween::endless)
                    .SetRate(rate);
                const Tween tween = Tweens::Field(tweened, value, 1.0f, 0.3f).SetRate(rate).OnComplete([&] {
                    tweenEndAt = Clock::Frame();
                });
                tweened->StartRoutine(tweened->WaitFor(TweenEnd(tween)));
                timer->StartRoutine(timer->WaitFor(TimerSeconds(0.4f)));
                GBehaviourExtension::TimeCorCall(timer, 0.4f, [&] { timerAt = Clock::Frame(); });
                timerBeat->StartRoutine(timerBeat->TimerBeats(0.35f));
                GBehaviourExtension::TimeCor(
                    timerBeat, "beat", 0.35f, [&] { timerCalls.push_back(Clock::Frame()); }, -1);
            });
            Step(120);
            EXPECT_NE(calledAt, -1);
            EXPECT_EQ(held->endedAt, calledAt);
            EXPECT_GE(calls.size(), 4u);
            EXPECT_EQ(beat->beats, calls);
            EXPECT_NE(tweenEndAt, -1);
            EXPECT_EQ(tweened->endedAt, tweenEndAt);
            EXPECT_NE(timerAt, -1);
            EXPECT_EQ(timer->endedAt, timerAt);
            EXPECT_EQ(timerBeat->beats, timerCalls);
            for (const auto& gone : {held, beat, tweened, timer, timerBeat}) gone->GetSceneObject()->Destroy();
            Step();
        }
    }
}

// g++ 12 would destroy a beat that is a temporary of a co_await twice, so a beat is awaited only through a name.
template <class Beat>
constexpr bool awaitedAsATemporary = requires {
    Beat(1.0f).Next();
};
static_assert(!awaitedAsATemporary<HeldBeat> && !awaitedAsATemporary<TimerBeat>);

// A timer's seconds and beat keep the frames of a timer of the game begun with them, which counts the frame it begins
// in: through intervals of no whole number of frames and a change of bullet time.
TEST_F(WaitsTest, ATimersSecondsAndBeatKeepTheFramesOfATimerBegunWithThem) {
    for (const float interval : {0.35f, 0.125f, 0.6f}) {
        SCOPED_TRACE(interval);
        const auto beating = MakeWith<Waiter>();
        std::vector<std::int64_t> calls;
        std::int64_t once = -1;
        beating->StartRoutine(beating->TimerBeats(interval));
        beating->StartRoutine(beating->WaitFor(TimerSeconds(interval + 0.01f)));
        GBehaviourExtension::TimeCor(
            beating, "beat", interval, [&] { calls.push_back(Clock::Frame()); }, -1);
        GBehaviourExtension::TimeCorCall(beating, interval + 0.01f, [&] { once = Clock::Frame(); });
        Step(150);
        ConstDefine::SetGameTimeScale(0.3f);
        Step(150);
        ConstDefine::SetGameTimeScale(1);
        EXPECT_EQ(beating->beats, calls);
        EXPECT_GE(calls.size(), 5u);
        EXPECT_EQ(beating->endedAt, once);
        beating->GetSceneObject()->Destroy();
        Step();
    }
}
