/*
 * Plays the game through fed mouse and key input and checks what reaches the player and the gun.
 * ArmedPlayer builds a small scene for the aiming and reload tests, while the room test loads a
 * real floor. Input is fed first and takes effect as frames are stepped, so the number of frames
 * between press, release and check is part of each test. Shots and reloads are followed through
 * the messages they send.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/bullet/BulletBase.h"
#include "game/core/screen/FitSolution.h"
#include "game/levels/GCameraMotion.h"
#include "game/roles/player/RolePlayer.h"
#include "game/weapon/IndWeaponBase.h"
#include "support/GameTest.h"

class DesktopControlsTest : public GameTest {
protected:
    // A player with the camera beside it, holding a gun of the given template.
    std::pair<Ref<RolePlayer>, Ref<IndWeaponBase>> ArmedPlayer(const char* gunTemplate) {
        const auto player = Templates::Spawn("prefabs/role/player")->GetComponent<RolePlayer>();
        player->GetTransform()->SetPosition({14, 11, 0});
        Templates::Spawn("prefabs/level/cameraRig")->GetTransform()->SetPosition({14.5f, 11.2f, 0});
        const auto gun = Templates::Spawn(gunTemplate)->GetComponent<IndWeaponBase>();
        Step();
        player->GetWeapon(gun);
        return {player, gun};
    }
};

// Also under a camera that shows more than the usual four units of height, as the floor's does, and with the player
// away from the middle of the screen.
TEST_F(DesktopControlsTest, AClickSendsTheShotThroughThePointer) {
    const auto [player, gun] = ArmedPlayer("prefabs/gun/pistol");
    // No scatter, so that the course can be compared with the pointer to within 0.003.
    gun->gunRandomMess = 0;
    const auto& shots = RecordMessages<Ref<BulletBase>>("BulletShoot");

    for (const float cameraSize : {2.0f, 2.8f}) {
        Camera::Main()->SetOrthographicSize(cameraSize);
        for (const Vector2 offset : {Vector2(2, 0.1f), {-1.5f, 0.9f}, {0.05f, -1.2f}, {-0.02f, 0.7f}, {-0.5f, -0.1f}}) {
            // Leaves the gun time to be ready again, since each click must give exactly one shot.
            StepSeconds(1);
            const Vector2 target = Vector2(player->GetTransform()->Position()) + offset;
            const std::size_t before = shots.size();
            Input::FeedMouseMove(Camera::WorldToScreen(target));
            PressKey(KeyCode::MouseLeft);
            ASSERT_EQ(shots.size(), before + 1);

            const Vector2 from(shots.back()->GetTransform()->Position());
            Step(2);
            const Vector2 course = Normalized(Vector2(shots.back()->GetTransform()->Position()) - from);
            // The left side is the point of the shot's course nearest to the target, so the
            // distance is how far the shot would miss the pointer. From (0, 0) along (1, 0) with a
            // target at (2, 0.002), the dot product is 2, the nearest point (2, 0) and the miss
            // 0.002, which passes.
            EXPECT_THAT(from + course * glm::dot(target - from, course), IsWithin(target, 0.003f))
                << "camera size " << cameraSize;
        }
    }
}

TEST_F(DesktopControlsTest, TheFirstRoomCanBePlayedWithKeysAndMouse) {
    Scenes::Load("FirstFloor");
    StepSeconds(3);
    const Ref<Transform> player = Scenes::Find<RolePlayer>()->GetTransform();
    // The bounds lie half a step beyond the last value, so rounding in the float sums cannot add
    // or drop a column: x runs from 0.1 to 0.7 and y from 0.2 to 0.8.
    for (float x = 0.1f; x < 0.75f; x += 0.1f) {
        for (float y = 0.2f; y < 0.85f; y += 0.1f) {
            const auto node = Canvas::NodeAt(Application::ScreenSize() * Vector2(x, y));
            // GoogleTest evaluates the streamed text only when the check fails, so Path() is not
            // called on an empty node.
            EXPECT_FALSE(node) << node->Path() << " would swallow a shot";
        }
    }

    const float start = player->Position().x;
    Input::FeedKey(KeyCode::D, true);
    StepSeconds(0.3f);
    EXPECT_GT(player->Position().x, start + 0.2f);

    PressKey(KeyCode::Tab);
    EXPECT_TRUE(GameMgr::GamePause());
    // The release arrives while the game is paused and must still be noticed, or the player would
    // walk on after the resume.
    Input::FeedKey(KeyCode::D, false);
    const Vector2 paused(player->Position());
    StepSeconds(1);
    PressKey(KeyCode::Tab);
    EXPECT_FALSE(GameMgr::GamePause());
    StepSeconds(1);
    EXPECT_THAT(player->Position(), IsWithin(paused, 0.05f)) << "a key that was let go in the pause still walks";
}

// A reload asked for while the last shot still shows, or just after it, with the trigger let go in the same frame or
// before.
TEST_F(DesktopControlsTest, RStartsAReloadRightAfterTheTriggerIsLetGo) {
    const auto [player, gun] = ArmedPlayer("prefabs/gun/rifle");
    const int& shots = CountMessages("WeaponShoot");
    const int& reloads = CountMessages("PlayerReloadGun");

    for (const int framesAfterShot : {0, 1, 2, 3, 4, 6}) {
        // The camera's position is taken off first, because WorldPointToScreen is given a point
        // relative to the camera here.
        Input::FeedMouseMove(FitSolution::WorldPointToScreen(Vector2(16, 11.1f) - GCameraMotion::GetCameraPos()));
        Input::FeedKey(KeyCode::MouseLeft, true);
        StepSeconds(0.8f);
        const int fired = shots;
        // Waits for a fresh shot, so that the release and the R key fall a known number of frames
        // after it.
        ASSERT_TRUE(StepUntil([&] { return shots > fired; }, 1));
        Input::FeedKey(KeyCode::MouseLeft, false);
        Step(framesAfterShot);
        // Copies of the live counts, taken before the reload, to compare with later.
        const int left = gun->BulletClipCount(), filled = reloads;

        Input::FeedKey(KeyCode::R, true);
        Step(3);
        Input::FeedKey(KeyCode::R, false);
        Step();
        EXPECT_TRUE(gun->IsReloading()) << framesAfterShot << " frames after the last shot";
        EXPECT_EQ(gun->BulletClipCount(), left) << "the clip fills at the end of the reload";
        EXPECT_TRUE(StepUntil([&] { return reloads > filled; }, 2));
        EXPECT_EQ(gun->BulletClipCount(), gun->BulletClipLimit());
        EXPECT_FALSE(gun->IsReloading());
    }
}

// What a player does while the rifle reloads, after R or with the trigger held on an empty clip: dash, keep the trigger
// down, aim to the other side. None of it keeps the clip from filling when the reload ends.
TEST_F(DesktopControlsTest, ADashOrAHeldTriggerDuringAReloadLetsTheClipFill) {
    const auto [player, gun] = ArmedPlayer("prefabs/gun/rifle");
    const int& dashes = CountMessages("RoleJumpStart");
    // Shared with the message handler, which keeps the list alive even if it is called after this
    // test's body has ended.
    const auto filled = std::make_shared<std::vector<int>>();  // The clip, as each reload ends.
    MessageCenter::RegisterResquest("PlayerReloadGun",
                                    [filled, gun = gun](const Payload&) { filled->push_back(gun->BulletClipCount()); });
    const auto aimAt = [](Vector2 point) {
        Input::FeedMouseMove(FitSolution::WorldPointToScreen(point - GCameraMotion::GetCameraPos()));
    };

    struct Case {
        const char* what;
        // Rounds in the clip at the start. With 0 the held trigger alone has to start the reload,
        // so that case does not press R.
        int loaded;
        bool pressR, dash, fire, turn;
    };
    for (const Case& c : {Case{"R, then a dash", 3, true, true, false, false},
                          Case{"R with the trigger held", 3, true, false, true, false},
                          Case{"R with the trigger held, a dash and a turn", 3, true, true, true, true},
                          Case{"an empty clip, the trigger held, a dash", 0, false, true, true, false}}) {
        StepSeconds(1);
        gun->SetBulletClipCount(c.loaded);
        // Reloads that ended between the cases must not count for this one.
        filled->clear();
        const int dashed = dashes;
        aimAt({16, 11.1f});
        if (c.fire) Input::FeedKey(KeyCode::MouseLeft, true);
        if (c.pressR) PressKey(KeyCode::R);
        Step(2);
        ASSERT_TRUE(gun->IsReloading()) << c.what;

        StepSeconds(0.3f);
        // The dash comes 0.3 seconds into the reload and the turn another 0.3 later, so each meets
        // a reload that is already running.
        if (c.dash) PressKey(KeyCode::Space);
        StepSeconds(0.3f);
        if (c.turn) aimAt({12, 10.9f});
        EXPECT_TRUE(StepUntil([&] { return !filled->empty(); }, 1)) << c.what;
        Input::FeedKey(KeyCode::MouseLeft, false);
        Step(2);
        EXPECT_EQ(dashes - dashed, c.dash ? 1 : 0) << c.what;
        // Exactly one entry, equal to the limit: the reload ended once, and the clip was already
        // full when its message went out. A reload that started over and ended twice would leave
        // two entries.
        EXPECT_THAT(*filled, testing::ElementsAre(gun->BulletClipLimit())) << c.what;
        EXPECT_FALSE(gun->IsReloading()) << c.what;
    }
}
