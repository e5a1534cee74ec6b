/*
 * Fires guns spawned from their prefabs, and weapons built from short JSON, and checks the
 * bullets, messages, sounds and state they leave behind. Arm puts a gun into a dummy holder's
 * hands; Pull waits until the gun may shoot, clears the range and casts one shot, so its result
 * belongs to that pull. Time is stepped by hand, so reloading, cooling and the loss of a used-up
 * gun show after the frames a test grants them. The holder records the push and the guns it has
 * lost, which is how effects on the role are seen.
 */
#include "engine/audio/SoundLog.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bullet/ShootingRange.h"
#include "game/weapon/GSelfWeaponBase.h"
#include "game/weapon/IndWeaponBase.h"
#include "game/weapon/guns/Gun204Weapon.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vector3 farRight{100, 0, 0};

class GunTest : public ShootingRange {
protected:
    // Owner, listener and position are set before HandGun puts the gun in hand. The side decides
    // whose gun it is, and the holder stays in the fixture so that tests can read what happened to
    // it.
    template <class Weapon = IndWeaponBase>
    Ref<Weapon> Arm(const std::string& id, const std::string& side = "Player") {
        holder = MakeDummy({0, 0}, side);
        const auto gun = Templates::Spawn("prefabs/gun/" + id)->GetComponent<Weapon>();
        gun->SetOwner(holder->GetComponent<RoleProperty>());
        gun->SetRoleActionListen(holder);
        gun->SetPositionInPlayer(holder->GetTransform());
        gun->HandGun();
        return gun;
    }

    // Waits for the gun, pulls the trigger, and gives the bullets of that pull alone.
    std::vector<Ref<BulletBase>> Pull(Ref<GWeaponBase> gun) {
        // Waiting lets frames pass in which older bullets still fly, so the range is cleared after
        // the wait and right before the cast. A wait that runs out is not reported: the cast is
        // made all the same, which lets tests check that a gun holds its fire.
        StepUntil([&] { return gun->canShoot; });
        GameMgr::RecycleAllEntity();
        gun->ShootCast(farRight, "Enemy");
        return Flying();
    }

    Ref<Dummy> holder;
};

TEST_F(GunTest, APullAnnouncesItsVolleysPushesTheHolderAndCostsOneOfTheClip) {
    const int& begun = CountMessages("WeaponShootBegin");
    const auto& clipAtBullet = RecordMessages<int>("BulletShoot", 2);
    const auto& clipAfter = RecordMessages<int>("WeaponShoot", 1);
    const auto& announced = RecordMessages<GWeaponBase::Bullets>("WeaponShoot", 3);
    const SoundLog heard;
    const auto gun = Arm("pistol");
    gun->shootRoundCount = 3;
    gun->SetBulletClipCount(8);
    gun->SetRecoil(10);

    const auto bullets = Pull(gun);
    gun->ShootCast(farRight, "Enemy");  // Too soon.
    EXPECT_EQ(begun, 1);
    // Each of the three volleys reports the clip as it was before the pull, 8, and the closing
    // message reports 7: a pull costs one round however many volleys it has.
    EXPECT_THAT(clipAtBullet, ElementsAre(8, 8, 8));
    EXPECT_THAT(clipAfter, ElementsAre(7));
    // One message carries the bullets of all the volleys together.
    EXPECT_THAT(announced, ElementsAre(bullets));
    EXPECT_EQ(heard.Count("pistol_shot"), 1);
    // A recoil of 10 becomes a push of 0.1 against the aim.
    EXPECT_THAT(holder->push, IsNear({-0.1f, 0}));
    EXPECT_EQ(bullets[0]->Owner(), gun->Owner());
}

TEST_F(GunTest, ItsNumbersShapeItsBulletsUntilItIsPutDown) {
    const auto gun = Arm("pistol");
    // A copy taken before the changes, to compare with once the gun has been dropped.
    const GunStats own = gun->Stats();
    gun->divideRotateCount = 2;
    gun->repeatShootCount = 1;
    gun->repeatShootRatio = 1000;
    gun->traceCountEveryClip = 1;
    gun->bulletScale = 2;
    gun->damage = -3;
    gun->bounceCount = 2;
    gun->AddBulletPath("prefabs/bullet/skullBullet");
    gun->AddBulletPath("prefabs/bullet/iceBullet");

    const auto bullets = Pull(gun);
    // Stops the test here if bullets are lacking, since index 2 is read below.
    ASSERT_EQ(bullets.size(), 9u);
    // With divideRotateCount at 2 the third bullet is turned by 240 degrees, two thirds of a
    // circle.
    EXPECT_EQ(bullets[2]->divideRotateAngle, 240);
    EXPECT_EQ(bullets[2]->traceType, BulletBase::TraceType::FULLAUTO);
    EXPECT_EQ(bullets[2]->GetTransform()->Scale().x, 2);
    // The gun's damage of -3 reaches the bullet as 0, so a negative value cannot heal.
    EXPECT_EQ(bullets[2]->Damage(), 0);
    EXPECT_EQ(bullets[2]->BounceCount(), 2);
    // Of several added paths the last one counts; once it is removed, the one added before it
    // takes over.
    EXPECT_EQ(bullets[2]->Name(), "iceBullet");

    gun->RemoveBulletPath("prefabs/bullet/iceBullet");
    const auto second = Pull(gun).front();
    EXPECT_EQ(second->Name(), "skullBullet");
    // The clip's single trace was used up by the first pull.
    EXPECT_EQ(second->traceType, BulletBase::TraceType::NONE);

    // The clip is reloaded under the changed limit, so dropping the gun has to bring the count
    // back along with the limit.
    gun->SetBulletClipLimit(50);
    gun->ReloadClip();
    gun->DropWeapon();
    EXPECT_TRUE(gun->Stats() == own);
    EXPECT_EQ(gun->BulletClipCount(), own.bulletClipLimit);
}

TEST_F(GunTest, EachGunReloadsOnceWithItsSoundsAndHoldsItsFireMeanwhile) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"pistol", {"pistol_reload", "pistol_trigger"}},
        {"rifle", {"rifle_reload", "rifle_reload2", "rifle_trigger"}},
        {"shotgun", {"shotgun_reload", "shotgun_trigger"}},
    };
    for (const auto& [id, sounds] : cases) {
        // A new counter for each gun, so each pass expects exactly one reload.
        const int& reloads = CountMessages("PlayerReloadGun");
        const SoundLog heard;
        const auto gun = Arm(id);
        const int reserve = gun->BulletCount();
        gun->SetBulletClipCount(1);
        gun->ReloadGun();
        Step(20);
        // Asking again in the middle of a reload must not restart it; the sound list and the count
        // of one would both show it.
        gun->ReloadGun();
        EXPECT_THAT(Pull(gun), IsEmpty()) << id;
        ASSERT_TRUE(StepUntil([&] { return !gun->IsReloading(); }, 2)) << id;

        std::vector<std::string> clips;
        for (const auto& entry : heard.Entries()) clips.push_back(entry.clip);
        EXPECT_EQ(clips, sounds);
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(gun->BulletClipCount(), gun->BulletClipLimit());
        // These three guns refill their clip without drawing on the reserve.
        EXPECT_EQ(gun->BulletCount(), reserve);
        // After the reload the gun shows its own sprite again.
        EXPECT_EQ(gun->MRender()->GetSprite()->Name(), id);
    }
}

TEST_F(GunTest, AMuzzleInAWallMakesNoBulletButSpendsTheShot) {
    const auto gun = Arm("pistol");
    MakeWall({0.5f, 0}, {0.4f, 1});
    EXPECT_THAT(Pull(gun), IsEmpty());
    EXPECT_EQ(gun->BulletClipCount(), gun->BulletClipLimit() - 1);

    const auto built = Make(R"({ "components": { "EnemyWeaponBase": {} } })")->GetComponent<GWeaponBase>();
    // The point lies just before the wall. The pistol accepts it, while the enemy weapon refuses
    // the same point.
    EXPECT_TRUE(gun->CheckValidBornPos({0.15f, 0, 0}));
    EXPECT_FALSE(built->CheckValidBornPos({0.15f, 0, 0}));
    // This point is inside the wall, yet a z of Util::noPosition lets it pass.
    EXPECT_TRUE(built->CheckValidBornPos({0.5f, 0, Util::noPosition.z}));
}

TEST_F(GunTest, TheShotgunAlwaysSpreadsAndFiresAtMostThreeVolleys) {
    const auto gun = Arm("shotgun");
    // A round count of 0 still fires one volley, whose size is the measure for the next pull: 7
    // rounds are held to 3.
    gun->gunRandomMess = gun->shootRoundCount = 0;
    const std::size_t pellets = Pull(gun).size();
    gun->shootRoundCount = 7;
    EXPECT_EQ(Pull(gun).size(), 3 * pellets);
    const auto headings = Headings();
    // Although gunRandomMess is 0, the pellets still take more than four different headings.
    EXPECT_GT(std::set(headings.begin(), headings.end()).size(), 4u);
}

TEST_F(GunTest, TheSniperFiresThroughAReloadAndOutOfItsReserve) {
    const auto gun = Arm("sniper");
    const auto first = MakeDummy({1, 0}), second = MakeDummy({2, 0});
    // Enough for the two pulls of this test: the second takes the last bullet, and the gun goes
    // with it.
    gun->SetBulletCount(2);
    gun->ReloadGun();
    const auto bullet = Pull(gun).front();
    EXPECT_EQ(bullet->Owner(), gun->Owner());
    StepSeconds(0.4f);
    EXPECT_FALSE(gun->IsReloading());
    // One bullet hurts both dummies, so the first hit does not end it.
    EXPECT_EQ(first->damages.size() + second->damages.size(), 2u);
    GameMgr::RecycleAllEntity();
    EXPECT_FALSE(bullet->IsAlive()) << "it does not follow through a door";

    EXPECT_EQ(Pull(gun).size(), 1u);
    // The loss of the gun is looked for one frame after its last shot.
    Step();
    EXPECT_FALSE(gun);
    EXPECT_EQ(holder->gunsLost, 1);
}

TEST_F(GunTest, AnEnemysUsedUpGunGoesQuietly) {
    const auto gun = Arm("enemyGun-2", "Enemy");
    // With its limit below zero the gun is used up by this one pull.
    gun->SetBulletLimit(-3);
    Pull(gun);
    Step();
    EXPECT_FALSE(gun);
    // The same loss was counted for the sniper's holder, who is on the player's side.
    EXPECT_EQ(holder->gunsLost, 0);
}

TEST_F(GunTest, AnOverheatedGunClicksUntilItHasCooled) {
    const auto& overheated = RecordMessages<bool>("GunOverheat");
    const SoundLog heard;
    const auto gun = Arm("pistol");
    // Hot enough to refuse the shot: the pull gives a click and no bullet. After 3.1 seconds the
    // end of the overheating has been announced and the gun fires again.
    gun->SetGunOverheatValue(12);
    EXPECT_THAT(Pull(gun), IsEmpty());
    EXPECT_EQ(heard.Count("shootEmpty"), 1);
    StepSeconds(3.1f);
    EXPECT_THAT(overheated, ElementsAre(true, false));
    EXPECT_EQ(Pull(gun).size(), 1u);
}

TEST_F(GunTest, AChargeShowsOnTheHoldersBarAndIsFiredAtTheRelease) {
    const auto gun = Arm("pistol");
    // The bar's owner is given as its parent, so it follows this role and no other.
    const auto role = Make(R"({ "children": { "bar": { "extends": "prefabs/gun/chargeBar",
        "components": { "ProRoleHeadLine": { "owner": ".." } } } }, "components": { "RoleProperty": {} } })");
    const auto bar = role->GetTransform()->Find("bar/main");
    const auto arrow = bar->Find("arrow")->GetComponent<SpriteRenderer>();
    Step();
    gun->charge = true;
    gun->chargeSpeed = 60;
    gun->SetBulletClipCount(4);
    gun->ShootBegin();
    // The gun still belongs to the dummy from Arm, so this role's bar must stay hidden.
    gun->Shoot(farRight, "Enemy");
    EXPECT_FALSE(bar->ActiveSelf()) << "another role's charge";

    gun->SetOwner(role->GetComponent<RoleProperty>());
    gun->Shoot(farRight, "Enemy");
    EXPECT_TRUE(bar->ActiveSelf());
    // The first charging frame under the new owner leaves the arrow at its start and uncoloured;
    // three more frames change its colour.
    EXPECT_THAT(arrow->GetTransform()->LocalPosition(), IsNear({0, 0}));
    EXPECT_EQ(arrow->GetColor(), Color::White());
    for (int frame = 0; frame < 3; ++frame) gun->Shoot(farRight, "Enemy");
    EXPECT_NE(arrow->GetColor(), Color::White());
    EXPECT_THAT(Flying(), IsEmpty());

    gun->ShootStop(farRight, "Enemy");
    // As many bullets as were put in the clip.
    EXPECT_EQ(Flying().size(), 4u);
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(GunTest, TheAimTurnsInStepsFlipsToTheLeftAndShiftsWhenSteep) {
    const auto gun = Arm("pistol");
    const auto turning = gun->GetTransform()->Find("gun");
    const float offset = gun->GetTransform()->Find("gunCenterOffset")->LocalPosition().x;
    // The shift grows with the steepness from the nearer horizontal side: an aim of -136 is 44
    // degrees from straight left, which gives 44/90, negative because the gun is flipped. The
    // rotation moves in steps, so 47.9 shows as 45 and -3 as 0, but the shift uses the exact
    // angle.
    const std::array<float, 4> cases[] = {
        // Aim, rotation, flip, share of the offset.
        {47.9f, 45, 1, 47.9f / 90}, {-47.9f, -45, 1, 47.9f / 90},  {-3, 0, 1, 1 / 30.0f},
        {90.5f, 90, -1, -0.994f},   {-136, -135, -1, -44 / 90.0f},
    };
    for (const auto& [aim, rotation, flip, share] : cases) {
        // Both calls get the same direction, and the pose is read without a frame in between.
        gun->RecieveTargetV3({DirectionOf(aim), 0});
        gun->AutoFAB({DirectionOf(aim), 0});
        EXPECT_EQ(turning->LocalRotation(), rotation);
        EXPECT_EQ(turning->LocalScale().y, flip);
        EXPECT_NEAR(turning->LocalPosition().x, offset * share, 0.0005f) << aim;
        EXPECT_EQ(turning->LocalPosition().z > 0, aim > 0) << "behind the holder when aimed upward";
    }
}

TEST_F(GunTest, ABodyWeaponFiresFromTheGivenPointAndStaysSilentWithoutABullet) {
    const auto& directions = RecordMessages<Vector3>("WeaponShoot", 4);
    const auto weapon = Make(R"({ "components": { "EnemyWeaponBase": {
        "bulletName": "prefabs/bullet/enemyBullet", "bulletSpeed": 1 } } })")
                            ->GetComponent<GWeaponBase>();
    weapon->ShootCast(Vector3(2, 0, 0), {2, -1, 0}, "Player", "");
    // The bullet flies along the first argument, heading 0. The message carries the line from the
    // fire point to it instead: (2, 0) less (2, -1) is (0, 1).
    EXPECT_THAT(Headings(), ElementsAre(0));
    EXPECT_THAT(Flying()[0]->GetMassCenter(), IsNear({2, -1}));
    // This weapon fires with an empty clip, and the count does not fall below zero.
    EXPECT_EQ(weapon->BulletClipCount(), 0);

    MakeWall({2, -1}, {1, 1});
    weapon->ShootCast(Vector3(2, 0, 0), {2, -1, 0}, "Player", "");
    // One entry for two casts: the second, with its fire point in the wall, made no bullet and
    // sent no message.
    EXPECT_THAT(directions, ElementsAre(Vector3(0, 1, 0)));
}

TEST_F(GunTest, ASelfWeaponLaysItsBulletAtItsTurnedFirePoint) {
    const auto weapon = Make(R"({ "components": { "GSelfWeaponBase": {
        "bulletName": "prefabs/bullet/enemyBullet", "fireLight": "prefabs/gun/flash_enemy" } },
        "children": { "shootFirePos": { "children": { "F": { "position": [0.5, 0] } } } } })")
                            ->GetComponent<GSelfWeaponBase>();
    // The fire point F lies 0.5 to the right; aiming straight up turns it to (0, 0.5).
    weapon->ShootCast({0, 3, 0}, "Player");
    const auto bullet = Scenes::Find<BulletBase>();
    EXPECT_THAT(bullet->GetMassCenter(), IsNear({0, 0.5f}));
    // The bullet is laid and visible but does not count as alive, and RecycleAllEntity must still
    // take it back.
    EXPECT_FALSE(bullet->IsAlive());
    GameMgr::RecycleAllEntity();
    EXPECT_FALSE(bullet->ActiveSelf());

    EXPECT_NO_THROW(weapon->StopShoot());
    EXPECT_THROW(weapon->CruelShootCast({}, {}, "Player"), NotImplementedError);
    // There is no fire point for this direction, so the weapon answers with its own position, here
    // the origin, and logs it.
    EXPECT_THAT(weapon->GetWeaponeFireWorldPos(ConstDefine::DIR_B), IsNear({0, 0}));
    EXPECT_EQ(Logged("no fire point"), 1);
}

TEST_F(GunTest, TheMineLayerSpendsItsReserveOnBombsFromItsMuzzle) {
    const auto gun = Arm<GWeaponBase>("mineLayer");
    const int reserve = gun->BulletCount();
    // at() throws when the pull gave nothing, so the test fails cleanly instead of reading past
    // the end.
    EXPECT_THAT(Pull(gun).at(0)->GetMassCenter(), IsNear(gun->GetWeaponeFireWorldPos()));
    EXPECT_EQ(gun->BulletCount(), reserve - 1);
    GameMgr::RecycleAllEntity();
    EXPECT_THAT(Flying(), IsEmpty());
}

TEST_F(GunTest, TheBeamGunBurnsWhileItIsFiredAndRationsItsFireBalls) {
    const auto gun = Arm<Gun204Weapon>("beamGun");
    // The cast is repeated in every frame, which keeps the beam in its lasting state.
    for (int frame = 0; frame < 30; ++frame, Step()) gun->ShootCast(farRight, "Enemy");
    EXPECT_EQ(gun->GunState(), Gun204Weapon::JetState::PERSIST);
    gun->StopShoot();
    StepSeconds(1);
    EXPECT_EQ(gun->GunState(), Gun204Weapon::JetState::IDLE);
    // A second after the stop, four to six fire balls lie in the pool for thirty casts, far from
    // one per cast.
    EXPECT_NEAR(ObjPool::CountInPool("prefabs/bullet/gun-2-4-Ball_BULLET"), 5, 1);
}

}  // namespace
