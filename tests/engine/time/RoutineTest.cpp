/*
 * Checks when routines start, resume and end, using components that record their progress as a
 * tick count or a string of letters. Starting a routine runs its body at once up to the first wait
 * that holds it; from then on the engine's steps resume it, so the expected counts include one
 * entry made before any step. The tests pin down which clock a wait follows, in which frame and
 * phase it is noticed, and that a routine, its child and its wait all go when the owner does.
 */
#include "support/EngineTest.h"

namespace {

class Ticker : public Component {
public:
    // Counts and calls before it waits, so the first tick falls inside StartRoutine and each later
    // one follows a finished wait.
    Routine Tick(RoutineWait wait, std::function<void()> then = {}) {
        while (true) {
            ++ticks;
            if (then) then();
            co_await wait;
        }
    }

    int ticks = 0;
};

}  // namespace

using RoutineTest = EngineTest;

TEST_F(RoutineTest, WaitsCountTheirOwnClock) {
    const auto scaled = MakeWith<Ticker>(), unscaled = MakeWith<Ticker>();
    scaled->StartRoutine(scaled->Tick(Seconds(0.5f)));
    unscaled->StartRoutine(unscaled->Tick(UnscaledSeconds(0.5f)));
    EXPECT_EQ(scaled->ticks, 1);

    Clock::SetTimeScale(0.5f);
    // At half speed 0.5 scaled seconds take 60 frames of 1/60 s. The unscaled routine needs 30
    // frames a wait, so in the same time it ticks at the start, at 30 and at 60.
    Step(59);
    EXPECT_EQ(scaled->ticks, 1);
    Step();
    EXPECT_EQ(scaled->ticks, 2);
    EXPECT_EQ(unscaled->ticks, 3);
}

TEST_F(RoutineTest, OneStartedDuringAFrameIsNextResumedInTheFollowingOne) {
    const auto outer = MakeWith<Ticker>(), inner = MakeWith<Ticker>();
    outer->StartRoutine(outer->Tick(NextFrame(), [=] {
        // Reached in the first step, while routines are being resumed. The inner one ticks once on
        // starting and must not be resumed again in that same step.
        if (outer->ticks == 2) inner->StartRoutine(inner->Tick(NextFrame()));
    }));
    Step();
    EXPECT_EQ(inner->ticks, 1);
    Step();
    EXPECT_EQ(inner->ticks, 2);
}

TEST_F(RoutineTest, ItEndsForGoodWhenItStopsItselfOrItsOwner) {
    // Each ending runs from inside the routine it ends, during its second call, so the routine is
    // still executing when it is stopped. Switching off and on again must not revive it.
    const std::map<std::string, std::function<void(Ticker&)>> endings{
        {"stop all", [](Ticker& t) { t.StopAllRoutines(); }},
        {"destroy", [](Ticker& t) { t.GetSceneObject()->Destroy(); }},
        {"throw", [](Ticker&) { throw std::runtime_error("broken gear"); }},
        {"off and on", [](Ticker& t) { t.SetActive(false), t.SetActive(true); }}};
    for (const auto& ending : endings) {
        const auto ticker = MakeWith<Ticker>();
        int calls = 0;
        ticker->StartRoutine(ticker->Tick(NextFrame(), [&] {
            if (++calls == 2) ending.second(*ticker);
        }));
        // The first call came on starting and the second comes in the first step; the other three
        // steps would show a routine that lived on.
        Step(4);
        EXPECT_EQ(calls, 2) << ending.first;
    }
    ExpectFault("object: broken gear");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, NoneStartsOnAnInactiveObjectAndOneCanBeStoppedAlone) {
    const auto ticker = MakeWith<Ticker>();
    ticker->SetActive(false);
    // The refused routine gets a false id and its body never begins, which the final count
    // confirms.
    EXPECT_FALSE(ticker->StartRoutine(ticker->Tick(NextFrame())));

    ticker->SetActive(true);
    ticker->StartRoutine(ticker->Tick(NextFrame()));
    ticker->StopRoutine(ticker->StartRoutine(ticker->Tick(NextFrame())));
    Step();
    // Two starts tick once each, and the step adds one for the routine that was not stopped.
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(RoutineTest, ALongFrameIsCapped) {
    // A frame of five seconds counts as 1/30 s, even on the unscaled clock.
    engine->Step(5);
    EXPECT_EQ(Clock::UnscaledDelta(), 1.0f / 30);
}

namespace {

// Awaits what the test gives it, and notes each step it passes.
class Waiter : public Component {
public:
    Routine WaitFor(RoutineWait wait) {
        steps += 's';
        co_await wait;
        steps += 'e';
    }

    // The child's letters fall between p and P, so the string shows whether the parent waited.
    // With no frames to count, the child ends without ever suspending.
    Routine Parent(int childFrames) {
        steps += 'p';
        co_await Child(Counted(childFrames));
        steps += 'P';
    }

    Routine Counted(int frames) {
        for (int i = 0; i < frames; ++i) {
            steps += 'c';
            co_await NextFrame();
        }
    }

    std::string steps;
};

// A clock that gains half a frame per frame, so 0.5 s on it takes 60 frames where the unscaled
// clock would take 30.
float HalfStep() {
    return Clock::UnscaledDelta() / 2;
}

}  // namespace

TEST_F(RoutineTest, AConditionIsAskedEveryFrameAndSeenInTheFrameThatMakesItTrue) {
    const auto waiter = MakeWith<Waiter>();
    const auto setter = MakeWith<Ticker>();
    bool open = false;
    waiter->StartRoutine(waiter->WaitFor(Until([&] { return open; })));
    // Once the condition is true the wait would end, so these steps only prove that asking
    // repeatedly does not end it early.
    Step(3);
    EXPECT_EQ(waiter->steps, "s");

    // The setter runs after the waiter in the routines phase, and is still seen in that frame.
    setter->StartRoutine(setter->Tick(NextFrame(), [&] { open = setter->ticks == 2; }));
    Step();
    EXPECT_EQ(waiter->steps, "se");
}

TEST_F(RoutineTest, SecondsOnAClockOfTheCallersCountThatClock) {
    const auto waiter = MakeWith<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(SecondsOn(0.5f, &HalfStep)));
    Step(59);
    EXPECT_EQ(waiter->steps, "s");
    Step();
    EXPECT_EQ(waiter->steps, "se");
}

TEST_F(RoutineTest, AChildRunsAtOnceAndItsParentGoesOnInTheFrameItEnds) {
    const struct {
        int childFrames;
        int framesToEnd;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const auto [childFrames, framesToEnd] : cases) {
        const auto waiter = MakeWith<Waiter>();
        waiter->StartRoutine(waiter->Parent(childFrames));
        // A child with frames to wait has noted one c and is suspended; a child with none has
        // finished, and the parent with it, giving "pP" before any step.
        EXPECT_EQ(waiter->steps, "p" + std::string(std::min(childFrames, 1), 'c') + (childFrames ? "" : "P"));
        // With three frames, the start and the first two steps each note a c. The third step ends
        // the child, and the parent adds its P in that same frame.
        Step(framesToEnd);
        EXPECT_EQ(waiter->steps, "p" + std::string(childFrames, 'c') + "P") << childFrames;
    }
}

TEST_F(RoutineTest, AChildEndsWithItsParent) {
    const auto waiter = MakeWith<Waiter>();
    const RoutineId parent = waiter->StartRoutine(waiter->Parent(100));
    Step(2);
    waiter->StopRoutine(parent);
    Step(3);
    // One c on starting and two from the steps; the three steps after the stop add nothing. The
    // zero count shows that the child was dropped along with its parent.
    EXPECT_EQ(waiter->steps, "pccc");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, EveryWaitEndsSilentlyWhenItsOwnerGoesOrStops) {
    const std::map<std::string, std::function<void(Waiter&)>> endings{
        {"destroyed", [](Waiter& w) { w.GetSceneObject()->Destroy(); }},
        {"deactivated", [](Waiter& w) { w.GetSceneObject()->SetActive(false); }},
        {"stopped", [](Waiter& w) { w.StopAllRoutines(); }}};
    // These are factories, so each pairing of an ending with a wait gets a fresh one.
    const std::map<std::string, std::function<RoutineWait()>> waits{
        {"condition", [] { return Until([] { return Clock::Frame() > 1000; }); }},
        {"own clock", [] { return SecondsOn(100, &HalfStep); }},
        {"scaled", [] { return Seconds(100); }}};
    for (const auto& [ending, end] : endings) {
        for (const auto& [kind, wait] : waits) {
            const auto waiter = MakeWith<Waiter>();
            waiter->StartRoutine(waiter->WaitFor(wait()));
            // A nested routine runs beside the plain wait, so each ending has to clear a parent
            // and its child as well.
            waiter->StartRoutine(waiter->Parent(100));
            Step(2);
            end(*waiter);
            Step(2);
            EXPECT_EQ(Routines::Count(), 0) << ending << ", " << kind;
        }
    }
}

TEST_F(RoutineTest, AWaitOnTheScaledClockStandsStillAtTimeScaleZero) {
    const auto waiter = MakeWith<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(Seconds(0.1f)));
    Clock::SetTimeScale(0);
    // Thirty frames would be five times the wait at normal speed. Afterwards the full six frames
    // are still needed, so nothing was counted while time stood still.
    Step(30);
    EXPECT_EQ(waiter->steps, "s");
    Clock::SetTimeScale(1);
    Step(6);
    EXPECT_EQ(waiter->steps, "se");
}

namespace {

// Notes, in its per-frame step, whether the waiter had passed its wait by then.
class Watcher : public Component {
public:
    // Overwritten in each frame, so after the loop it tells about the frame in which the call
    // came.
    void OnFrame() override { seenInFrameSteps = waiter && waiter->steps == "se"; }

    Ref<Waiter> waiter;
    bool seenInFrameSteps = false;
};

}  // namespace

TEST_F(RoutineTest, AWaitOfAPhaseOfItsOwnIsPolledJustAfterTheFixedStepsOrTheTweens) {
    for (const TweenRate rate : {TweenRate::Fixed, TweenRate::PerFrame}) {
        const auto waiter = MakeWith<Waiter>();
        const auto watcher = MakeWith<Watcher>();
        watcher->waiter = waiter;
        bool called = false;
        const Tween tween = Tweens::DelayedCall(0.1f, [&] { called = true; }).SetRate(rate);
        // Both rounds wait on the same kind of condition; only the phase in which it is polled
        // differs.
        const RoutineWait untilCalled = Until([&called] { return called; });
        waiter->StartRoutine(
            waiter->WaitFor(rate == TweenRate::Fixed ? AfterFixedSteps(untilCalled) : AfterTweens(untilCalled)));
        while (!called) {
            Step();
            // It goes on in the frame of the call, before the frame's steps when the call ran in the fixed steps.
            EXPECT_EQ(waiter->steps, called ? "se" : "s");
        }
        // A wait polled after the fixed steps has passed before the per-frame steps look. One
        // polled after the tweens passes later in the frame, so the watcher has not seen it yet.
        EXPECT_EQ(watcher->seenInFrameSteps, rate == TweenRate::Fixed);
        tween.Kill();
    }
}
