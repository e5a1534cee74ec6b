/*
 * Tests three families of timers: those started by TimeCor and its relatives, the delayed calls of
 * GTweenCom, and the list timer behind TimeActionToExtension. Each callback adds a letter to one
 * string, so a single comparison shows which calls came, how often and in what order. The tests
 * cover repeated and reused names, stopping from inside a callback, and the loss of the owner.
 * They also show which clock each kind follows.
 */
#include "game/core/time/GTweenCom.h"
#include "game/core/time/TimeActionTo.h"
#include "support/AllocationCounter.h"
#include "support/GameTest.h"

namespace {

using Timers = GBehaviourExtension;

class TimerTest : public GameTest {
protected:
    // The callback holds the fixture itself, so the letters of all timers end up in the same
    // string.
    std::function<void()> Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    Ref<GTweenCom> owner = MakeWith<GTweenCom>();
    std::string calls;
};

// Without the game's services, so that nothing else runs in a frame.
using LoneTimerTest = EngineTest;

}  // namespace

TEST_F(TimerTest, CountsTheStartingFrameAndFinishesWithItsLastCall) {
    Timers::TimeCor(owner, "t", 1, Note('c'), 2, Note('f'));
    // One second is 60 frames here. The frame in which the timer starts counts as the first, so
    // the call comes on step 59 and the second one 60 steps later, together with the finish.
    Step(58);
    EXPECT_EQ(calls, "");
    Step();
    EXPECT_EQ(calls, "c");
    EXPECT_TRUE(Timers::IsTimeCoring(owner, "t"));
    Step(60);
    EXPECT_EQ(calls, "ccf");
    EXPECT_FALSE(Timers::IsTimeCoring(owner, "t"));
}

TEST_F(TimerTest, TheLoopCountAndTheTriggerDecideWhatComesAtOnce) {
    // With the trigger, the call made at once is one of the loops: 3 gives one now and two later.
    // A count of -1 gives one now and one more, and a count of 0 finishes at once without a call.
    const struct {
        int loop;
        bool trigger;
        const char *atOnce, *inTheEnd;
    } cases[] = {{1, true, "cf", "cf"}, {3, true, "c", "cccf"}, {-1, true, "c", "ccf"}, {0, false, "f", "f"}};

    for (const auto& [loop, trigger, atOnce, inTheEnd] : cases) {
        calls.clear();
        Timers::TimeCor(owner, "t", 0.1f, Note('c'), loop, Note('f'), trigger);
        EXPECT_EQ(calls, atOnce) << loop;
        StepSeconds(1);
        EXPECT_EQ(calls, inTheEnd) << loop;
    }
}

TEST_F(LoneTimerTest, FiresOnceAFrameAtMostAndAllocatesNothingAsItRuns) {
    const auto owner = MakeWith<GTweenCom>();
    int count = 0;
    Timers::TimeCor(
        owner, "burst", 0.001f, [&] { ++count; }, Timers::endless);
    Step();
    const AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0);
    // The interval would fit many times into a frame, but each frame gives one call: the starting
    // frame, 1 step and 10 steps make 12.
    EXPECT_EQ(count, 12);
}

TEST_F(TimerTest, AReusedIdLeavesTheEarlierRunGoing) {
    Timers::TimeCor(owner, "t", 0.2f, Note('a'));
    Timers::TimeCor(owner, "t", 0.1f, Note('b'), 1, Note('f'));
    // The id now belongs to the second run, so the stop ends that one without its finish. The
    // first goes on and can no longer be reached by the id.
    Timers::TimeCorStop(owner, "t");
    StepSeconds(1);
    EXPECT_EQ(calls, "a");
}

TEST_F(TimerTest, ATimerCanStopItselfInsideTheCallThatStartsIt) {
    const auto stop = [&] {
        calls += 'c';
        Timers::TimeCorStop(owner, "t");
    };
    // An interval of 0 makes the first call before TimeCor has returned, and a stop made that
    // early must hold.
    Timers::TimeCor(owner, "t", 0, stop, Timers::endless);
    Step(5);
    EXPECT_EQ(calls, "c");
}

TEST_F(TimerTest, StoppingAllAndDeactivatingEndTimersSilently) {
    Timers::TimeCor(owner, "t", 0.1f, Note('a'), 1, Note('f'));
    Timers::TimeCorCall(owner, 0.1f, Note('b'));
    Timers::TimeCorRemoveAndStopAll(owner);
    EXPECT_FALSE(Timers::IsTimeCoring(owner, "t"));

    Timers::TimeCor(owner, "t", 0.1f, Note('c'));
    owner->SetActive(false);
    owner->SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(calls, "");
    // Deactivating ends the timer but leaves its id marked as running, so this answer does not
    // promise that a call will still come.
    EXPECT_TRUE(Timers::IsTimeCoring(owner, "t"));
}

TEST_F(TimerTest, EachKindFollowsItsOwnClockThroughPauseAndSlowMotion) {
    ConstDefine::SetGameTimeScale(0.5f);
    Timers::TimeCorCall(owner, 0.5f, Note('g'));
    Timers::TimeCorCallAbsolute(owner, 0.5f, Note('a'));
    owner->DelayedCallByID("d", 0.5f, Note('d'));
    TimeActionToExtension::ToClick(owner->GetSceneObject(), "l", 0.55f, Note('l'));

    GameMgr::SetGamePause();
    // Pausing twice must not record the stopped clock as the speed to return to, and a single
    // resume has to be enough.
    GameMgr::SetGamePause();
    StepSeconds(2);
    EXPECT_EQ(calls, "a");

    GameMgr::SetGameResume();
    StepSeconds(0.9f);
    // After the resume, d and l come 0.5 s and 0.55 s later in real time, untouched by the slow
    // motion. At half speed g needs 1 s, so it falls between 0.9 s and 1.1 s. The absolute timer
    // ran out during the pause.
    EXPECT_EQ(calls, "adl");
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "adlg");
}

TEST_F(TimerTest, DelayedCallsAreCancelledByNameOrTargetAndDieWithTheirObject) {
    owner->DelayedCallByID("a", 0.1f, Note('x'));
    GTransformExtensions::DelayedCallName(owner, "a", 0.1f, Note('x'));
    owner->DelayedCallByTarget(0.1f, Note('t'), 2);
    // Cancels the named calls and spares the one tied to a target, which still makes both its
    // calls.
    owner->CancelAllDelayedCall();
    StepSeconds(1);
    EXPECT_EQ(calls, "tt");

    GTransformExtensions::DelayedCallName(owner, "restore", 5, Note('r'));
    EXPECT_TRUE(GTransformExtensions::IsTweening(owner, "restore"));
    // The true makes the cancelled call run at once, long before its 5 s are over.
    GTransformExtensions::CancelTweenName(owner, "restore", true);
    EXPECT_EQ(calls, "ttr");
    EXPECT_FALSE(GTransformExtensions::IsTweening(owner, "restore"));

    owner->DelayedCallByID("late", 0.1f, Note('x'));
    GTransformExtensions::DelayedCallTarget(owner, 0.1f, Note('x'));
    owner->GetSceneObject()->Destroy();
    StepSeconds(1);
    EXPECT_EQ(calls, "ttr");
}

TEST_F(TimerTest, TheListTimerEndsARepeatedNameEachTimeAndDropsADestroyedObject) {
    const Ref<SceneObject> object = owner->GetSceneObject();
    for (int round = 0; round < 2; ++round) {
        TimeActionToExtension::ToClickLoop(object, "aim", 0.1f, Note('c'));
        // Long enough for the calls at 0.1 s and 0.2 s but not for a third, so two rounds make
        // four. The second removal has to work on a name that was used before.
        StepSeconds(0.27f);
        TimeActionToExtension::RemoveAction(object, "aim");
    }
    StepSeconds(1);
    EXPECT_EQ(calls, "cccc");

    TimeActionToExtension::ToClick(object, "shot", 0.1f, Note('x'));
    // The object goes before the call is due. The timer is dropped with one log entry instead of
    // calling back.
    object->Destroy();
    StepSeconds(1);
    EXPECT_EQ(calls, "cccc");
    EXPECT_EQ(Logged("TimeToError"), 1);
}
