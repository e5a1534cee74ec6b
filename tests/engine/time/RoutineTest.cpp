#include "support/EngineTest.h"

namespace {

class Ticker : public Component {
public:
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
    Step(59);
    EXPECT_EQ(scaled->ticks, 1);
    Step();
    EXPECT_EQ(scaled->ticks, 2);
    EXPECT_EQ(unscaled->ticks, 3);
}

TEST_F(RoutineTest, OneStartedDuringAFrameIsNextResumedInTheFollowingOne) {
    const auto outer = MakeWith<Ticker>(), inner = MakeWith<Ticker>();
    outer->StartRoutine(outer->Tick(NextFrame(), [=] {
        if (outer->ticks == 2) inner->StartRoutine(inner->Tick(NextFrame()));
    }));
    Step();
    EXPECT_EQ(inner->ticks, 1);
    Step();
    EXPECT_EQ(inner->ticks, 2);
}

TEST_F(RoutineTest, ItEndsForGoodWhenItStopsItselfOrItsOwner) {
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
        Step(4);
        EXPECT_EQ(calls, 2) << ending.first;
    }
    ExpectFault("object: broken gear");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, NoneStartsOnAnInactiveObjectAndOneCanBeStoppedAlone) {
    const auto ticker = MakeWith<Ticker>();
    ticker->SetActive(false);
    EXPECT_FALSE(ticker->StartRoutine(ticker->Tick(NextFrame())));

    ticker->SetActive(true);
    ticker->StartRoutine(ticker->Tick(NextFrame()));
    ticker->StopRoutine(ticker->StartRoutine(ticker->Tick(NextFrame())));
    Step();
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(RoutineTest, ALongFrameIsCapped) {
    engine->Step(5);
    EXPECT_EQ(Clock::UnscaledDelta(), 1.0f / 30);
}
