/*
 * Turns messages about shots, dashes and ended bullets into new objects in the room. The handlers
 * first check that the message concerns the wearer, then create the object, enter it among the
 * room's objects and give it its owner, tags or lifetime as its kind needs. Minions share one path
 * for this, while fire patches and electric nodes are set up by their own items. Some effects
 * outlast the message: fire trails are worked off frame by frame from a list of bullets, an
 * electric node travels as a parameter on its bullet until that disappears, and rings and
 * scattered bullets run as routines.
 */
#include "game/prosthesis/scripted/EffectItems.h"

#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/hub/Msg.h"
#include "game/roles/IEntityListen.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RolePackage.h"
#include "game/roles/effects/Effect_ElecLine1.h"
#include "game/roles/effects/SingleEffectEntity.h"
#include "game/roles/minions/SmallRoleEntity.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(Prosthesis_109);
REGISTER_COMPONENT(Prosthesis_128);
REGISTER_COMPONENT(Prosthesis_129);
REGISTER_COMPONENT(Prosthesis_132);
REGISTER_COMPONENT(Prosthesis_19);
REGISTER_COMPONENT(Prosthesis_27);

namespace {

// ---- Prosthesis_109
constexpr float firstPatchAt = 0.12f;  // Of the flight.
constexpr float patchSpacingLeast = 0.06f, patchSpacingMost = 0.1f;
constexpr float patchSideways = 0.06f;
constexpr float patchBelow = 0.1f, patchBelowMore = 0.05f, patchBelowLeast = 0.01f;
constexpr int fireKinds = 3, fireSounds = 5;
constexpr float fireSoundSpacing = 0.4f;

// Per cent of the bullets that get a trail, by the enemy that wears it and by the gun that it holds.
int EnemyTrailChance(const std::string& roleName, int otherwise) {
    if (roleName == "NMonster-2") return 20;
    if (roleName == "NMonster-11") return 60;
    if (roleName == "robot-8") return 40;
    return otherwise;
}
// Hands `otherwise` back for a gun that isn't listed, so that the caller's rate stays as it was.
int GunTrailChance(const std::string& gunID, int otherwise) {
    if (gunID == "enemyGun-3") return 50;
    if (gunID == "enemyGun-4") return 30;
    if (gunID == "enemyGun-2") return 60;
    return otherwise;
}

// ---- Prosthesis_128, Prosthesis_129, Prosthesis_132
constexpr float minionDepth = -0.98f;
constexpr float nodeDepth = -0.99f;
constexpr const char* nodePath = "prefabs/effect/Single-ElecLine-1";
constexpr const char* nodeParam = "Prosthesis_132";
constexpr float nodeSoundVolume = 3;
constexpr int playerLineSeconds = 10, enemyLineSeconds = 20;

// ---- Prosthesis_19
constexpr const char* ringPath = "prefabs/effect/Single-CircleEnergy_1";
constexpr const char* frostPath = "prefabs/common/IceToRoleAnima";
constexpr const char* slowCall = "Prosthesis_19";
constexpr float ringDepth = -0.99f;
constexpr float ringSoundSpacing = 0.5f;
constexpr float ringSeconds = 0.6f;  // The ring's clip.
constexpr float ringRadius = 1;
constexpr float playerRingSlow = 0.6f, enemyRingSlow = 0.4f;
constexpr float enemyRingInterval = 1, enemyRingSlowDelay = 0.3f;
constexpr float slowSeconds = 3;

// ---- Prosthesis_27
constexpr const char* scatterBullet = "prefabs/bullet/Bullet_5P";
// Must stay above 1, because the spacing along the dash divides by this number less one.
constexpr int scatterBullets = 7;
constexpr float scatterInterval = 0.1f;
constexpr float scatterSpeedLeast = 0.3f, scatterSpeedMost = 0.6f;
constexpr float scatterDamage = 1;

// A pooled object at `pos`, entered among the room's objects; or nothing.
Ref<SceneObject> MakeInRoom(std::string_view path, Vector3 pos) {
    const Ref<SceneObject> made = Util::CreateEntityByPath(path, pos);
    if (made) GameMgr::AddEntityToCreateObjectList(made);
    return made;
}

// Sets a minion loose on the side of its owner.
void SendMinion(Ref<SceneObject> minion, const std::string& attackTag, const std::string& ownTag) {
    const auto role = minion->GetComponent<IRoleActionListen>();
    // An object that can't act as a role stays where it was made, with its tag unchanged.
    if (!role) return;
    role->SetAttackTag(attackTag);
    minion->SetTag(ownTag);
    // Comes last, when both tags already tell the minion whom to attack and which side it is on.
    role->BeFoundTarget();
}

}  // namespace

// ---- Prosthesis_109

void Prosthesis_109::Describe(Fields<Prosthesis_109>& fields) {
    fields.Inherit<ScriptedItem>().Add("rollValue", &Prosthesis_109::rollValue);
}

// The enemy's name sets a first rate, with the stored `rollValue` as the fallback; a player's
// bullets all get a trail. With any other wearer `attackTag` isn't set here, and while it is empty
// no fire is laid.
void Prosthesis_109::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (OnEnemy()) {
        attackTag = ConstDefine::PlayerTag;
        rollValue = EnemyTrailChance(rolePro->RoleName(), rollValue);
    } else if (OnPlayer()) {
        attackTag = ConstDefine::EnemyTag;
        rollValue = 100;
    }
    if (rolePackage && FirstCopy()) Listen(Msg::BulletShoot, &Prosthesis_109::OnBulletShoot);
    Listen(Msg::WeaponShootBegin, &Prosthesis_109::OnWeaponShootBegin);
}

// Bullets still in flight lose their records here and lay no more fire.
void Prosthesis_109::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    bullets.clear();
}

void Prosthesis_109::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    // The roll is made once for each bullet, at the shot; one that fails it leaves no trail for
    // its whole flight.
    if (IsOwnBullet(bullet) && Util::Roll100Percent(rollValue)) bullets.push_back({bullet, firstPatchAt});
}

// Only matters for an enemy: the gun in hand can replace the rate that came from the enemy's name.
// The new rate applies to bullets that are rolled for afterwards.
void Prosthesis_109::OnWeaponShootBegin(const Payload& msg) {
    if (!OnEnemy() || !rolePackage) return;
    if (const auto hand = rolePackage->CurrentHandGun()) rollValue = GunTrailChance(hand->GunID(), rollValue);
    const auto gun = msg[0].AsObject<GWeaponBase>();
    // A full clip marks the first shot after a reload, and the bullets of the clip before stop
    // laying fire.
    if (IsOwnGun(gun) && gun->BulletClipCount() == gun->BulletClipLimit()) bullets.clear();
}

void Prosthesis_109::OnFrame() {
    ScriptedItem::OnFrame();
    // A record ends with its bullet's flight.
    std::erase_if(bullets, [](const Bul109Stu& record) { return !record.bullet; });
    // Stands after the clean-up, so that records of ended flights go even while no fire may be
    // laid. The loop below relies on that clean-up, since it uses the bullets without testing
    // them.
    if (State() != GoodState::EQUIP || attackTag.empty()) return;
    for (Bul109Stu& record : bullets) {
        const Ref<BulletBase> bullet = record.bullet;
        if (bullet->MoveProcess() < record.startTime || !bullet->IsAlive() || !bullet->canMove) continue;
        // The next patch is due a random step after the last due share, not after the bullet's
        // present one. With steps of 0.06 that is 0.12, 0.18, 0.24 and so on. A bullet that passes
        // several shares in one frame lays one patch now and catches up in the next frames.
        record.startTime += Random::Float(patchSpacingLeast, patchSpacingMost);
        const Vector3 at = bullet->GetTransform()->Position();
        // The patch lands up to 0.06 to either side of the bullet and 0.11 to 0.15 below it.
        MakeFire({at.x + Random::Float(-patchSideways, patchSideways),
                  at.y - patchBelow - Random::Float(patchBelowLeast, patchBelowMore), at.z});
    }
}

void Prosthesis_109::MakeFire(Vector3 pos) {
    const Ref<SceneObject> fire =
        Util::CreateEntityByPath("prefabs/effect/Single-Fire_" + std::to_string(Random::Int(1, fireKinds)), pos);
    if (!fire) return;
    // All patches share one sound key and a spacing of 0.4, so that a burst of fires doesn't pile
    // up its sounds.
    AudioMgr::PlayOneShoot("FirePunch" + std::to_string(Random::Int(1, fireSounds)), 1, "109fire", fireSoundSpacing);
    GameMgr::AddEntityToCreateObjectList(fire);
    if (const auto entity = fire->GetComponent<SingleEffectEntity>()) {
        entity->SetOwner(rolePro);
        entity->SetAttackTag("");
        // Runs after the owner and the tag are in place.
        entity->Init();
    }
}

// ---- Prosthesis_128

void Prosthesis_128::Describe(Fields<Prosthesis_128>& fields) {
    fields.Inherit<ScriptedItem>().Add("bugPath", &Prosthesis_128::bugPath, Names::Template);
}

void Prosthesis_128::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (OnPlayer() || OnEnemy()) Listen(Msg::BulletShoot, &Prosthesis_128::OnBulletShoot);
}

void Prosthesis_128::OnBulletShoot(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    const auto gun = msg[1].AsObject<GWeaponBase>();
    // The fourth entry has to hold a number, whatever its value; a message without it lets no bug
    // loose.
    if (!IsOwnBullet(bullet) || !gun || !msg[3].As<int>()) return;
    // A player's bugs start at the muzzle, an enemy's at the bullet itself.
    const Vector3 from = OnPlayer() ? gun->GetWeaponeFireWorldPos() : bullet->GetTransform()->Position();
    const Ref<SceneObject> bug = MakeInRoom(bugPath, Util::SetPosZ(from, minionDepth));
    if (!bug) return;
    if (const auto entity = bug->GetComponent<GameEntityBase>()) entity->SetOwner(gun->Owner());
    SendMinion(bug, OpposingTag(), OwnTag());
}

// ---- Prosthesis_129

void Prosthesis_129::Describe(Fields<Prosthesis_129>& fields) {
    fields.Inherit<ScriptedItem>().Add("objPath", &Prosthesis_129::objPath, Names::Template);
}

void Prosthesis_129::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (OnPlayer() || OnEnemy()) Listen(Msg::WeaponShoot, &Prosthesis_129::OnWeaponShoot);
}

void Prosthesis_129::OnWeaponShoot(const Payload& msg) {
    const auto gun = msg[0].AsObject<GWeaponBase>();
    const auto left = msg[1].As<int>();
    // With 1 shot left nothing happens; at 0 the clip is empty and the bomb goes out. A message
    // without the count, or without a number in the third entry, is passed over.
    if (!IsOwnGun(gun) || !left || *left > 0 || !msg[2].As<int>()) return;
    float angle = gun->ShootAngle();
    // An enemy's message may carry the direction of the shot as its fifth entry, which then takes
    // the place of the gun's angle. The size is tested before that entry is read.
    if (OnEnemy() && msg.Size() > 4) {
        if (const auto dir = msg[4].As<Vector3>()) angle = Util::GetAngleByPos(*dir, Vector3(0));
    }
    const Ref<SceneObject> bomb = MakeInRoom(objPath, Util::SetPosZ(gun->GetWeaponeFireWorldPos(), minionDepth));
    if (!bomb) return;
    if (const auto entity = bomb->GetComponent<SmallRoleEntity>()) {
        entity->SetOwner(gun->Owner());
        // Owner and direction are given before the minion is set loose below.
        entity->SetStartMoveDir(Util::GetPosByAngle(angle));
    }
    SendMinion(bomb, OpposingTag(), OwnTag());
}

// ---- Prosthesis_132

void Prosthesis_132::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    if (!rolePro) return;
    // Nodes are taken back at a door, so the last one is forgotten there and no line reaches for a
    // node of the room before.
    Listen(Msg::PlayerCrossDoor, &Prosthesis_132::OnCrossDoor);
    // An enemy that depends on another as its child gets no nodes.
    if (OnPlayer() || (OnEnemy() && rolePro->DependRel() != RoleDependRelEnum::CHILD)) {
        Listen(Msg::WeaponShoot, &Prosthesis_132::OnWeaponShoot);
        Listen(Msg::BulletDisappear, &Prosthesis_132::OnBulletDisappear);
    }
}

void Prosthesis_132::RemoveFromBody() {
    ScriptedItem::RemoveFromBody();
    lastElec = nullptr;
}

// First half of the node's life: it is tied to one random bullet of the emptying shot and waits
// there for `OnBulletDisappear`.
void Prosthesis_132::OnWeaponShoot(const Payload& msg) {
    const auto gun = msg[0].AsObject<GWeaponBase>();
    const auto left = msg[1].As<int>();
    const auto shot = msg[3].As<GWeaponBase::Bullets>();
    if (!IsOwnGun(gun) || !left || *left > 0 || !shot || shot->empty()) return;
    const Ref<BulletBase> bullet = Random::Pick(*shot);
    if (!bullet) return;
    const Ref<SceneObject> made =
        Util::CreateEntityByPath(nodePath, Util::SetPosZ(bullet->GetTransform()->Position(), nodeDepth));
    const auto node = made ? made->GetComponent<Effect_ElecLine1>() : nullptr;
    if (!node) return;
    GameMgr::AddEntityToCreateObjectList(made);
    node->SetOwner(gun->Owner());
    // The parameter is the only link from the bullet back to its node; the handler for its end
    // finds the node by this key.
    bullet->SetParam(nodeParam, node);
    // Hides the bullet, so that the node is seen flying in its place.
    bullet->SetRenderAlpha(0);
    node->SetAttackTag(OpposingTag());
    node->SetFollowTarget(bullet->GetTransform());
}

// Second half: the node is let go where its bullet ended, gets its remaining time and becomes the
// end point for the next line.
void Prosthesis_132::OnBulletDisappear(const Payload& msg) {
    const auto bullet = msg[0].AsObject<BulletBase>();
    if (!IsOwnBullet(bullet)) return;
    const std::any param = bullet->GetParamByKey(nodeParam);
    // The cast by pointer gives null for an empty or different value instead of throwing, which is
    // how bullets without a node drop out. It points into `param`, so that copy has to outlive it.
    const auto* held = std::any_cast<Ref<Effect_ElecLine1>>(&param);
    if (!held || !*held) return;
    const Ref<Effect_ElecLine1> node = *held;
    AudioMgr::PlayOneShoot("elecBunch-1", nodeSoundVolume);
    // An empty target stops the following, so the node doesn't move on with the bullet's
    // transform.
    node->SetFollowTarget(Ref<Transform>());
    node->SetWaitSec(OnEnemy() ? enemyLineSeconds : playerLineSeconds);
    if (OnEnemy()) node->SetAttackTag(ConstDefine::PlayerTag);
    // With nodes A, B and C stopping in turn, A gets no line at first, then A is joined to B and B
    // to C. The test also covers a last node that has gone in the meantime.
    if (lastElec) lastElec->SetLine(node->GetTransform());
    lastElec = node;
}

// ---- Prosthesis_19

void Prosthesis_19::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    // Further copies do nothing, so a second item doesn't add rings.
    if (!HasWearer() || !FirstCopy()) return;
    if (OnPlayer()) {
        Listen(Msg::RoleJumpStart, &Prosthesis_19::OnJumpStart);
    } else if (OnEnemy()) {
        mRole = rolePro->GetComponent<IRoleActionListen>();
        if (mRole) StartRoutine(EnemyRings());
    }
}

void Prosthesis_19::OnJumpStart(const Payload& msg) {
    // The second entry has to hold a text; its content isn't used.
    if (!IsWearer(msg[0].AsObject<RoleProperty>()) || !msg[1].As<std::string>()) return;
    ShowRing(true);
    SlowDown(ConstDefine::EnemyTag, playerRingSlow);
}

// One round takes 1.3 game seconds: the ring shows at 1 and slows at 1.3, the next shows at 2.3.
// The gap gives a player time to leave the ring, since `SlowDown` looks for who is inside only
// after it.
Routine Prosthesis_19::EnemyRings() {
    while (true) {
        co_await GameSeconds(enemyRingInterval);
        ShowRing(false);
        co_await GameSeconds(enemyRingSlowDelay);
        SlowDown(ConstDefine::PlayerTag, enemyRingSlow);
    }
}

void Prosthesis_19::ShowRing(bool withSound) {
    const Ref<SceneObject> ring = MakeInRoom(ringPath, Util::SetPosZ(rolePro->RoleCenterPos(), ringDepth));
    if (!ring) return;
    if (const auto entity = ring->GetComponent<SingleEffectEntity>()) entity->SetDelayRecycle(ringSeconds);
    if (withSound) AudioMgr::PlayOneShoot("P19Jump", 1, "P19Jump", ringSoundSpacing);
}

void Prosthesis_19::SlowDown(const std::string& tag, float factor) {
    for (const Ref<Transform> touched :
         ColliderCalUtil::GetColliderByCircleInLayer(rolePro->RoleCenterPos(), ringRadius, ConstDefine::RoleLayer)) {
        // Ends the whole pass: a wearer that can't be seen slows nobody.
        if (!rolePro || !rolePro->Visible()) return;
        // The pending call under this name marks a role as slowed already, so slows neither add up
        // nor last longer. Slowed at 0, a player is passed over by the enemy's rings at 1.3 and
        // 2.6 and can be slowed again at 3.9.
        if (!touched || touched->Tag() != tag || GTransformExtensions::IsTweening(touched, slowCall)) continue;
        const Ref<IEntityListen> role = touched->GetComponent<IEntityListen>();
        if (!role) continue;
        role->ChangeEntitySpeed(-factor);
        // Gives back exactly the factor that was taken. The call hangs on the slowed role and
        // holds the factor by value, so it doesn't need this item any more.
        GTransformExtensions::DelayedCallName(touched, slowCall, slowSeconds, [role, factor] {
            if (role) role->ChangeEntitySpeed(factor);
        });
        const Ref<SceneObject> frost = MakeInRoom(frostPath, touched->Position());
        const auto entity = frost ? frost->GetComponent<SingleEffectEntity>() : nullptr;
        // Without the frost only the look is missing; the slow is already in place.
        if (!entity) continue;
        if (const auto property = touched->GetComponent<RoleProperty>()) entity->SetFollowTarget(property);
        entity->SetDelayRecycle(slowSeconds);
    }
}

// ---- Prosthesis_27

void Prosthesis_27::SetUpToBody() {
    ScriptedItem::SetUpToBody();
    Listen(Msg::RoleJumpStart, &Prosthesis_27::OnJumpStart);
}

// Doesn't ask for the first copy, so each fitted copy scatters bullets of its own.
void Prosthesis_27::OnJumpStart(const Payload& msg) {
    if (!IsWearer(msg[0].AsObject<RoleProperty>()) || !msg[1].As<std::string>()) return;
    if (const auto role = rolePro->GetComponent<IRoleActionListen>())
        StartRoutine(CreateBullets(role->GetRoleCenterWorldPos()));
}

// `start` is taken by value because the routine goes on after its caller has returned. The role is
// tested before each bullet, so the scattering ends early if the role is gone.
Routine Prosthesis_27::CreateBullets(Vector3 start) {
    const auto role = rolePro->GetComponent<IRoleActionListen>();
    for (int index = 0; index < scatterBullets && role; ++index) {
        if (const Ref<BulletBase> bullet = BulletBase::Take(scatterBullet)) {
            // The cast keeps the fraction: in whole numbers 3 / 6 would be 0 instead of 0.5.
            const float along = std::clamp(static_cast<float>(index) / (scatterBullets - 1), 0.0f, 1.0f);
            // Measured to where the role is now, not to a fixed end: bullet 0 appears at the
            // start, bullet 3 halfway to the role's present centre and bullet 6 right on it.
            bullet->SetWorldPosition(start + (role->GetRoleCenterWorldPos() - start) * along);
            bullet->SetOwner(rolePro);
            bullet->SetCastTag(ConstDefine::EnemyTag);
            const Vector2 dir = Util::GetPosByAngle(Util::GetSignedAngle(Random::Float(0, 360)));
            bullet->Shoot({dir, 0}, Random::Float(scatterSpeedLeast, scatterSpeedMost), GunStats::unlimitedRange,
                          scatterDamage);
        }
        // Stands outside the test for a bullet, so one that couldn't be taken leaves a gap and the
        // others keep their time.
        co_await GameSeconds(scatterInterval);
    }
}
