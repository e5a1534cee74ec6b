/*
 * Builds a small scene with a target and a camera rig, then checks how the rig follows the target
 * and how its lens shakes. The tests drive the camera through messages, step frames and compare
 * positions. The rig carries the glide and its child lens carries the shake, so each is read from
 * its own transform.
 */
#include "game/levels/GCameraMotion.h"
#include "support/GameTest.h"

namespace {

class CameraTest : public GameTest {
protected:
    Ref<Transform> scene = Make(R"({"children": {"target": {"position": [14.2, 11.3]}, "rig": {
        "extends": "prefabs/level/cameraRig", "components": {"GCameraMotion": {"targetPlayer": "../target"}}}}})")
                               ->GetTransform();
    Ref<Transform> target = scene->Find("target"), rig = scene->Find("rig"), lens = scene->Find("rig/camera");
};

TEST_F(CameraTest, JumpsOnRequestAndThenGlidesAfterItsTarget) {
    MessageCenter::MessageDispatch("changeCameraActPos", {true, Vector3(0, 1.6f, 0)});
    StepSeconds(0.5f);
    MessageCenter::MessageDispatch("MainPlayerPosUpdate", {Vector3(14.2007f, 11.3f, 5)});
    EXPECT_EQ(rig->Position(), Vector3(14.2f, 11.3f, -100));

    MessageCenter::MessageDispatch("changeCameraActPos", {true, Vector2(0, 1.6f)});  // Not a point.
    StepSeconds(2);
    EXPECT_EQ(rig->Position(), Vector3(14.2f, 11.3f, -100));

    // The target goes from x 14.2 to 14.8, and one frame later the camera is near 14.3: it covers
    // about a sixth of the 0.6 gap.
    target->Translate({0.6f, 0, 0});
    Step();
    EXPECT_THAT(GCameraMotion::GetCameraPos(), IsWithin(Vector2(14.3f, 11.3f), 0.005f));
    StepSeconds(1);
    EXPECT_THAT(GCameraMotion::GetCameraPos(), IsWithin(target->Position(), 0.01f));
}

TEST_F(CameraTest, AShakeAndTheGlideStandStillInThePause) {
    MessageCenter::MessageDispatch("BoomBegin", {1});
    Step(5);
    const Vector3 shake = lens->LocalPosition(), pos = rig->Position();
    EXPECT_GE(std::min(shake.x, shake.y), 0.01f);

    GameMgr::SetGamePause();
    StepSeconds(2);
    EXPECT_EQ(lens->LocalPosition(), shake);
    EXPECT_EQ(rig->Position(), pos);

    GameMgr::SetGameResume();
    // The shake runs out only once play resumes, and leaves no offset.
    StepSeconds(0.4f);
    EXPECT_EQ(lens->LocalPosition(), Vector3(0));
}

}  // namespace
