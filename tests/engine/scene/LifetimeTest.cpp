/*
 * Records the steps that components go through and compares the list with the expected order.
 * StepRecorder adds a line to the shared list for each callback and then runs a hook, through
 * which a test can destroy, create or fail in the middle of a step. TakeSteps hands the list over
 * and empties it, so each check sees just what happened since the last one. Later tests cover
 * scene loads, searches for components and changes of parent.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

// Records each of its steps as "name.step", and lets a test act inside one.
class StepRecorder : public Component {
public:
    std::map<std::string, std::function<void()>> during;

private:
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnFirstFrame() override { Record("first"); }
    void OnFrame() override { Record("frame"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnQuit() override { Record("quit"); }

    void Record(const std::string& step) {
        // The line is added before the hook runs, so it is there even if the hook throws, and
        // whatever the hook sets off comes after it.
        steps.push_back(Name() + "." + step);
        if (during.contains(step)) during[step]();
    }
};
REGISTER_COMPONENT(StepRecorder);

class LifetimeTest : public EngineTest {
protected:
    Ref<StepRecorder> Recorder(const std::string& name, Ref<Transform> parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<StepRecorder>();
    }
};

Routine RecordEachFrame() {
    while (true) {
        steps.push_back("routine");
        co_await NextFrame();
    }
}

}  // namespace

TEST_F(LifetimeTest, StepsFollowActivationThroughAParent) {
    const auto parent = Make(R"({ "name": "a", "active": false, "components": { "StepRecorder": {} },
                                  "children": { "b": { "components": { "StepRecorder": {} } } } })");
    Step();
    EXPECT_THAT(TakeSteps(), IsEmpty());

    parent->SetActive(true);
    // Every object is created before the first is enabled, so a component can count on its
    // children in OnEnable.
    EXPECT_THAT(TakeSteps(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));

    parent->SetActive(false);
    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a.disable", "b.disable"));

    parent->SetActive(true);
    Step(2);
    // The first-frame step waits for a frame that finds the component active. None has run so far,
    // as the earlier activation was undone before the Step.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("a.enable", "b.enable", "a.first", "b.first", "a.frame", "b.frame", "a.frame", "b.frame"));

    engine.reset();
    EXPECT_THAT(TakeSteps(), ElementsAre("a.quit", "b.quit", "a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(LifetimeTest, AFrameRunsItsStagesInOrderAlsoAtTimeScaleZero) {
    Clock::SetTimeScale(0);
    const auto a = Recorder("a");
    Tweens::DelayedCall(0, [] { steps.push_back("tween"); }).Unscaled();
    Tweens::DelayedCall(0, [] { steps.push_back("fixed"); }).Unscaled().SetRate(TweenRate::Fixed);
    a->StartRoutine(RecordEachFrame());
    // Destroying only marks the object: it still gets the whole coming frame and ends after the
    // tweens. TakeSteps then drops the create and enable steps, which came at once.
    a->GetSceneObject()->Destroy();
    TakeSteps();

    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a.first", "fixed", "a.frame", "routine", "tween", "a.disable", "a.destroy"));
}

TEST_F(LifetimeTest, AStepMayDestroyItsOwnerAndRefsThenTestFalse) {
    const auto a = Recorder("a");
    const auto child = Recorder("child", a->GetTransform());
    Ref<SceneObject> lateChild;
    // The object is destroyed in its frame and again while it is being disabled, yet must go
    // through OnDestroy once.
    a->during["frame"] = a->during["disable"] = [=] { a->GetSceneObject()->Destroy(); };
    // A child added this late, under an object that is already on its way out, must not survive
    // it.
    a->during["destroy"] = [&] { lateChild = SceneObject::Create("late", child->GetTransform()); };
    const int id = a->Id();

    Step();
    EXPECT_EQ(std::ranges::count(steps, "a.destroy"), 1);
    EXPECT_FALSE(a || child || lateChild);
    EXPECT_THROW(a->Name(), DeadRefError);
    // Ids keep growing, so a newcomer does not take over the id of a dead component and the old
    // reference stays false.
    EXPECT_GT(Recorder("successor")->Id(), id);
    EXPECT_FALSE(a);
}

TEST_F(LifetimeTest, AnErrorIsReportedWithThePathAndTheFrameGoesOn) {
    Recorder("bad", SceneObject::Create("room")->GetTransform())->during["frame"] = [] { Ref<Transform>()->Name(); };
    Recorder("good");
    Step();
    ExpectFault("room/bad: use of an empty reference");
    EXPECT_EQ(steps.back(), "good.frame");
}

TEST_F(LifetimeTest, ARemovedComponentEndsAloneAtTheEndOfTheFrame) {
    const auto a = Recorder("a");
    const auto object = a->GetSceneObject();
    a->Remove();
    a->Remove();
    TakeSteps();
    // Two calls of Remove give one ending, after the full frame; the second frame adds nothing.
    Step(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("a.first", "a.frame", "a.disable", "a.destroy"));
    EXPECT_FALSE(object->GetComponent<StepRecorder>());
}

TEST_F(LifetimeTest, ASceneLoadEndsTheOldSceneFirstAndSparesWhatIsKept) {
    Resources::Override("scenes/Next", R"({ "children": { "new": { "components": { "StepRecorder": {} } } } })");
    const auto kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::OnLoaded(kept, [](const std::string& name) { steps.push_back("loaded " + name); });
    const auto old = Recorder("old");
    Scenes::OnLoaded(old, [](const std::string&) { steps.push_back("dead listener"); });

    // A failed load leaves the old scene in place: "old" still runs a frame further down.
    Scenes::Load("Nowhere");
    Step();
    ExpectFault("missing template \"scenes/Nowhere\"");
    TakeSteps();

    Scenes::Load("Next");
    Scenes::Load("Next");
    Step();
    // Asking twice loads once. The old scene finishes its frame and is destroyed before the new
    // one is created, and its listener goes with it, while the one of the kept object is called.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("old.frame", "old.disable", "old.destroy", "new.create", "new.enable", "loaded Next"));
    EXPECT_THAT(Scenes::Objects(), ElementsAre(kept, Scenes::FindObject("new")));
}

TEST_F(LifetimeTest, ComponentsAreFoundUpAndDownWithOrWithoutInactiveOnes) {
    const auto top = Recorder("top");
    const auto middle = SceneObject::Create("middle", top->GetTransform());
    const auto bottom = Recorder("bottom", middle->GetTransform());
    bottom->SetActive(false);
    EXPECT_EQ(middle->GetComponentInParents<StepRecorder>(), top);
    // The search skips inactive objects unless told otherwise, and bottom, the only recorder
    // below, has been switched off.
    EXPECT_FALSE(middle->GetComponentInChildren<StepRecorder>());
    EXPECT_THAT(top->GetComponentsInChildren<StepRecorder>(Inactive::Include), ElementsAre(top, bottom));

    top->SetActive(false);
    EXPECT_FALSE(middle->GetComponentInParents<StepRecorder>());
    EXPECT_EQ(middle->GetComponentInParents<StepRecorder>(Inactive::Include), top);
}

TEST_F(LifetimeTest, ReparentingUnderAMirroredParentKeepsWorldOrLocalValues) {
    const auto parent = Make(R"({ "position": [1, 1, 1], "rotation": 90, "scale": [-2, 2] })")->GetTransform();
    const auto child = Make(R"({ "position": [3, 4, 5], "rotation": 30 })")->GetTransform();
    // A point off the child's origin also shows errors in rotation and mirroring, which its
    // position alone would hide.
    const Vector3 muzzle = child->ToWorld({1, 0, 0});

    child->SetParent(parent);
    EXPECT_THAT(child->ToWorld({1, 0, 0}), IsNear(muzzle));
    EXPECT_NEAR(child->Rotation(), 30, 0.001f);
    EXPECT_EQ(child->Position().z, 5);

    parent->Translate({1, 0, 0});
    EXPECT_THAT(child->Position(), IsNear({4, 4}));

    const Vector3 local = child->LocalPosition();
    // Keep::Local carries the numbers over unchanged: with no parent, the former local position
    // becomes the world position, so the child jumps.
    child->SetParent({}, Keep::Local);
    EXPECT_EQ(child->Position(), local);
    EXPECT_THROW(child->SetParent(child), std::logic_error);
}
