/*
 * Runs tweens on one node and a shared call counter, and checks where they stand at chosen
 * moments. Slides are linear so that positions can be worked out from the elapsed time. The
 * remaining tests cover who may pause, complete or kill a tween, and what becomes of it when its
 * node is destroyed or a callback throws. A count of live tweens shows whether finished ones were
 * removed.
 */
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return node->Position().x; }
    Tween Slide(float x, float seconds) const { return Tweens::MoveX(node, x, seconds).SetEase(Ease::Linear); }

    Ref<Transform> node = SceneObject::Create("node")->GetTransform();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

}  // namespace

TEST_F(TweenTest, ItReadsItsStartAfterTheDelayAndEasesOut) {
    Tweens::MoveX(node, 2, 1).SetDelay(0.5f).OnComplete(count);
    StepSeconds(0.25f);
    // Moved during the delay, so the tween must start from 1 and not from 0.
    node->SetPosition({1, 0, 0});
    StepSeconds(0.75f);
    // Half a second into the move, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way
    // from 1 to 2.
    EXPECT_NEAR(X(), 1.75f, 0.001f);
    StepSeconds(0.5f);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, LoopsRepeatCallsAndYoyosComeBack) {
    Tweens::DelayedCall(0.5f, count).SetLoops(3);
    Slide(1, 1).SetLoops(2, LoopStyle::Yoyo);
    StepSeconds(1.25f);
    // Calls came at 0.5 and 1.0 s. The slide reached 1 after one second and has come a quarter of
    // the way back.
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(X(), 0.75f, 0.001f);
    StepSeconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ALoopingSequenceStartsEachRoundFromItsStart) {
    Tweens::Sequence().AppendCall(count).AppendWait(1).Append(Slide(2, 1)).Append(Slide(3, 1)).SetLoops(Tween::endless);
    StepSeconds(2.5f);
    // A round lasts three seconds: wait, slide to 2, slide to 3. Here the last slide is half done.
    EXPECT_NEAR(X(), 2.5f, 0.001f);
    StepSeconds(1);
    // Half a second into the second round, its call has been made and the node is back at 0 for
    // the wait.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenTest, PauseAllHoldsOnlyTheTweensThatExist) {
    Slide(1, 1).Unscaled();
    Tweens::PauseAll();
    Clock::SetTimeScale(0);
    Tweens::DelayedCall(0.1f, count).Unscaled();
    Tweens::DelayedCall(0.1f, count);
    // The slide is held by the pause and the scaled call by the zero time scale, so only the later
    // unscaled call comes through.
    StepSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);

    Tweens::PlayAll();
    StepSeconds(1);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, CompletingJumpsToTheEndAndCallsOnlyWhenAsked) {
    Slide(1, 1).SetDelay(5).SetLoops(Tween::endless).SetId("slide").OnComplete(count);
    Tweens::DelayedCall(1, count).SetId(7);
    // The number 7 and the text "7" are different ids: killing one leaves the other to be
    // completed.
    Tweens::DelayedCall(1, count).SetId("7");

    Tweens::Complete("slide", Callbacks::Skip);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(Tweens::IsActive("slide"));
    Tweens::Kill("7");
    EXPECT_EQ(calls, 0);
    Tweens::Complete(7, Callbacks::Run);
    // Long enough for either delayed call to come due, had it not been removed.
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ItDiesWithWhatItMovesAlsoUnderAnotherTarget) {
    const auto other = SceneObject::Create("other");
    // The target set here is another object, yet the slide must still end with the node it moves.
    Slide(1, 1).SetTarget(other).OnComplete(count);
    Tweens::DelayedCall(0.5f, count).BindTo(node);
    Tweens::DelayedCall(0.1f, [this] { node->GetSceneObject()->Destroy(); }).SetTarget(node).SetLoops(Tween::endless);
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ACallbackMayKillAllAndStartAnotherOrFail) {
    Tweens::DelayedCall(0, [] { throw std::runtime_error("jammed"); }).SetTarget(node);
    Tweens::DelayedCall(0, [this] {
        Tweens::KillAll();
        // Started after the killing, so it survives it. The killing also takes the looping tween
        // that is calling and the counter that would have had its turn next.
        Slide(1, 0.5f);
    }).SetLoops(Tween::endless);
    Tweens::DelayedCall(0, count);
    StepSeconds(1);
    ExpectFault("tween of node: jammed");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, APunchSwellsAndEndsAtRest) {
    Tweens::PunchScale(node, Vector3(0.2f), 0.4f, 5, 1);
    StepSeconds(0.1f);
    // A quarter of the way through, the swing is at its full 0.2.
    EXPECT_NEAR(node->LocalScale().x, 1.2f, 0.001f);
    StepSeconds(0.4f);
    EXPECT_EQ(node->LocalScale(), Vector3(1));
}
