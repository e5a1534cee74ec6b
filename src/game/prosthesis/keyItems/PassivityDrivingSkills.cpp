/*
 * Carries out the actions that the key starts. Instant ones do their work in OnKey; lasting ones
 * run as routines that open a batch in changes, record there how to undo what they did, wait, and
 * take the batch back. Because the undoing lives in the batch and not in the routine, taking the
 * item off can end the effect early through TakeBackAll. Waits are held by the pause, and each
 * press opens batches of its own, so overlapping presses end separately.
 */
#include "game/prosthesis/keyItems/PassivityDrivingSkills.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/AI/AIBehaviour.h"
#include "game/bullet/BulletBase.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/time/Waits.h"
#include "game/roles/RolePackage.h"
#include "game/roles/player/GRaycastCollider.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(PassivityDrivingSkill001);
REGISTER_COMPONENT(PassivityDrivingSkill002);
REGISTER_COMPONENT(PassivityDrivingSkill003);
REGISTER_COMPONENT(PassivityDrivingSkill004);
REGISTER_COMPONENT(PassivityDrivingSkill007);
REGISTER_COMPONENT(PassivityDrivingSkill013);
REGISTER_COMPONENT(PassivityDrivingSkill015);
REGISTER_COMPONENT(PassivityDrivingSkill016);
REGISTER_COMPONENT(PassivityDrivingSkill017);
REGISTER_COMPONENT(PassivityDrivingSkill018);
REGISTER_COMPONENT(PassivityDrivingSkill019);
REGISTER_COMPONENT(PassivityDrivingSkill020);
REGISTER_COMPONENT(PassivityDrivingSkill021);
REGISTER_COMPONENT(PassivityDrivingSkill022);

namespace {

constexpr float blinkReach = 1;  // World units.
constexpr int blinkSamples = 100;

constexpr float stillGuardSeconds = 3;
constexpr float stillDistance = 0.001f;  // Squared world units that count as a step.

constexpr float decoySeconds = 5;
constexpr const char* decoyName = "PassivityDrivingSkill003_Shadow";
constexpr Color decoyTint{0.55f, 1, 0.95f, 0.7f};

constexpr int ringCount = 3;
constexpr float ringInterval = 0.2f;
constexpr int ringStepDegrees = 10;
constexpr float ringStart = 0.1f;  // From the wearer, in world units.
constexpr float ringSpeed = 1, ringRange = 2, ringDamage = 1;

constexpr float surgeSeconds = 10;
constexpr float surgeShare = 0.5f;  // Of the gun's base damage.

constexpr float guardSeconds = 5;
constexpr float stopSeconds = 5;

constexpr float nitroSeconds = 10;
constexpr float nitroSpeed = 20;

constexpr float loanSeconds = 10;
constexpr float loanHearts = 1;

constexpr float repairHoldSeconds = 5;
constexpr float repairHearts = 1;

// This frame's step of unscaled time, which the pause holds.
float HeldStep() {
    return GameMgr::GamePause() ? 0 : Clock::UnscaledDelta();
}

// Gathers the living bullets into a list first, so callers change them after the search is over.
std::vector<Ref<BulletBase>> FlyingBullets() {
    std::vector<Ref<BulletBase>> flying;
    for (const auto& bullet : Scenes::FindAll<BulletBase>()) {
        if (bullet->IsAlive()) flying.push_back(bullet);
    }
    return flying;
}

// Where the wearer aims: the pointer on a desktop. A finger on the key-item button is where the pointer is then, so
// with a finger down it is where the gun points, which the aim stick turned.
Vector2 AimPoint(const RoleProperty& wearer, const RolePackage& package) {
    const Ref<GWeaponBase> gun = package.CurrentHandGun();
    if (Input::Touches().empty() || !gun) return Util::GetMouseWorldPos();
    // Muzzle minus root gives the barrel's direction, laid off from the wearer: a muzzle 0.6 to
    // the right of the root and a wearer at (2, 3) give (2.6, 3). Without a gun the pointer is
    // used even on a touch screen.
    const Vector2 along = Vector2(gun->GetWeaponeFireWorldPos() - gun->GetWeaponeRootWorldPos());
    return Vector2(wearer.RoleWorldPos()) + along;
}

}  // namespace

void PassivityDrivingSkill001::OnKey(CallType) {
    const auto box = rolePro->GetComponent<BoxCollider>();
    if (!box) return;
    const auto walk = rolePro->GetComponent<GRaycastCollider>();
    const Vector2 from(rolePro->RoleWorldPos());
    const Vector2 toward = AimPoint(*rolePro, *rolePackage) - from;
    // An aim point on the wearer has no direction, and normalizing it would divide by zero. With a
    // zero dir all samples fall on the start, so the wearer stays put.
    const Vector2 dir = glm::length(toward) > 1e-5f ? Normalized(toward) : Vector2(0);
    const Vector2 end = from + dir * blinkReach;

    // The last point before the box meets a wall, and from which the wearer can still walk.
    Vector2 to = from;
    // Tests the way in steps of 0.01 units and stops at the first blocked one, so a thin wall with
    // free floor behind it can't be jumped. If the box would meet a wall after 0.375 units, sample
    // 37 passes, sample 38 breaks the loop, and the wearer lands at 0.37. If sample 1 is blocked,
    // it stays where it was.
    for (int i = 1; i <= blinkSamples; ++i) {
        const Vector2 q = from + (end - from) * (static_cast<float>(i) / blinkSamples);
        if (!ColliderCalUtil::OverlapBox(q + box->Offset(), box->Size(), ConstDefine::Barrier2xLayer).empty()) break;
        if (walk && !walk->CanStandAt(q)) break;
        to = q;
    }
    rolePro->SetRoleWorldPos(Util::WorldPosTranslateZ(Vector3(to, 0)));
    AudioMgr::PlayOneShoot("keyItemBlink");
}

Routine PassivityDrivingSkill002::Guard() {
    const auto batch = changes.Open();
    HoldGodMode(changes[batch], rolePro);
    AudioMgr::PlayOneShoot("keyItemGuard");
    const Vector3 start = rolePro->RoleWorldPos();
    // Distance is measured from the place of the press, not from the last frame, so a slow drift
    // adds up and ends the guard too. The limit of 0.001 squared is a step of about 0.03 units. A
    // paused frame takes nothing off the time left.
    for (float left = stillGuardSeconds; left > 0 && Util::Distance(start, rolePro->RoleWorldPos()) < stillDistance;
         left -= HeldStep()) {
        co_await NextFrame();
    }
    changes.TakeBack(batch);
}

Routine PassivityDrivingSkill003::Decoy() {
    const auto body = rolePro->GetTransform()->Find("renderer");
    if (!body) co_return;

    // The root stands at the wearer's position and carries the tag and the box; the cloned picture
    // hangs under it at the same local offset as in the wearer, so both line up.
    const auto decoy = SceneObject::Create(decoyName);
    decoy->SetTag(ConstDefine::PlayerTag);
    decoy->GetTransform()->SetPosition(rolePro->RoleWorldPos());
    const auto copy = body->GetSceneObject()->Clone(decoy->GetTransform());
    copy->GetTransform()->SetLocalPosition(body->LocalPosition());
    copy->SetTag(ConstDefine::PlayerTag);
    if (const auto sprite = copy->GetComponent<SpriteRenderer>()) sprite->SetColor(decoyTint);
    if (const auto box = rolePro->GetComponent<BoxCollider>()) {
        const auto decoyBox = decoy->AddComponent<BoxCollider>();
        decoyBox->SetSize(box->Size());
        decoyBox->SetOffset(box->Offset());
        decoyBox->SetTrigger(true);
    }
    const auto batch = changes.Open();
    // Destroying the decoy is the batch's undo step, so it goes after 5 seconds or as soon as the
    // item comes off.
    changes[batch].OnTakeBack(decoy, [decoy] { decoy->Destroy(); });
    AudioMgr::PlayOneShoot("keyItemDecoy");

    co_await HeldSeconds(decoySeconds);
    changes.TakeBack(batch);
}

void PassivityDrivingSkill004::Describe(Fields<PassivityDrivingSkill004>& fields) {
    fields.Inherit<KeyDrivenItem>().Add("bulletPath", &PassivityDrivingSkill004::bulletPath, Names::Template);
}

Routine PassivityDrivingSkill004::Rings() {
    for (int ring = 0; ring < ringCount; ++ring) {
        // The first ring has no wait, so the rings come at 0, 0.2 and 0.4 seconds. Each takes the
        // wearer's position anew in Ring, so they follow a moving wearer.
        if (ring > 0) co_await HeldSeconds(ringInterval);
        Ring();
    }
}

void PassivityDrivingSkill004::Ring() {
    const Vector3 center = rolePro->RoleWorldPos();
    // Runs from 0 to 350 degrees; 360 is left out because it would put a second bullet on the one
    // at 0.
    for (int angle = 0; angle < 360; angle += ringStepDegrees) {
        const Vector3 dir(Util::GetPosByAngle(static_cast<float>(angle)), 0);
        CreateBullet(ConstDefine::EnemyTag, dir, center + dir * ringStart);
    }
    AudioMgr::PlayOneShoot("keyItemRing");
}

void PassivityDrivingSkill004::CreateBullet(const std::string& castTag, Vector3 dir, Vector3 pos) {
    const auto bullet = BulletBase::Take(bulletPath);
    // Without a bullet from the template this one is skipped, and the ring goes on with the next
    // angle.
    if (!bullet) return;
    bullet->GetTransform()->SetLocalScale(Vector3(1));
    bullet->SetWorldPosition(pos);
    bullet->SetCastTag(castTag);
    bullet->Shoot(dir, ringSpeed, ringRange, ringDamage);
}

void PassivityDrivingSkill007::WeaponInit(Ref<GWeaponBase> gun) {
    KeyDrivenItem::WeaponInit(gun);
    // Boost reads this list at the press, so it has to follow each gun that comes and goes.
    _weapons.push_back(gun);
}

void PassivityDrivingSkill007::WeaponRemove(Ref<GWeaponBase> gun) {
    KeyDrivenItem::WeaponRemove(gun);
    if (const auto found = std::ranges::find(_weapons, gun); found != _weapons.end()) _weapons.erase(found);
    // A gun boosted by two presses stands in boosts twice, and both batches must go. The loop
    // walks a copy, and the entries are erased after it.
    for (const auto& [batch, boosted] : decltype(boosts)(boosts)) {
        if (boosted == gun) changes.TakeBack(batch);
    }
    std::erase_if(boosts, [&](const auto& boost) { return boost.second == gun; });
}

Routine PassivityDrivingSkill007::Boost() {
    // Each gun gets a batch of its own, so that WeaponRemove can end the boost of one gun and
    // leave the others running.
    std::vector<TimedChanges::Batch> made;
    for (const auto& gun : decltype(_weapons)(_weapons)) {
        const auto* record = gun ? GAssetMgr::GetWeaponInfo(gun->GunID()) : nullptr;
        if (!record) continue;
        const auto batch = changes.Open();
        // The share is taken from the gun's record, not from its present damage, so an earlier
        // boost doesn't enlarge a later one: a base of 10 adds 5 at each press.
        changes[batch].Add(gun, &GunStats::damage, record->damage * surgeShare);
        boosts.emplace_back(batch, gun);
        made.push_back(batch);
    }
    AudioMgr::PlayOneShoot("keyItemSurge");

    co_await HeldSeconds(surgeSeconds);
    for (const auto batch : made) changes.TakeBack(batch);
    // Drops entries by whether their batch is still open, so a later press that is still running
    // keeps its own.
    std::erase_if(boosts, [&](const auto& boost) { return !changes.IsOpen(boost.first); });
}

void PassivityDrivingSkill013::OnKey(CallType) {
    for (const auto& enemy : Scenes::FindAll<AIBehaviour>()) {
        const auto property = enemy->GetRoleProperty();
        // Wrecks stay in the room, and one that was turned already stays turned.
        if (!property || !property->Alive() || enemy->TargetTag() == ConstDefine::EnemyTag) continue;
        // Following stops before the target tag changes and resumes after the target is checked
        // again, so the enemy doesn't go on chasing under the old tag.
        enemy->StopFollow();
        enemy->ChangeTargetTag(ConstDefine::EnemyTag);
        enemy->ReCheckTarget();
        enemy->ResumeFollow();
        AudioMgr::PlayOneShoot("keyItemHack");
        // One enemy for each press: the first that passes the test. If none does, nothing happens
        // and no sound plays.
        return;
    }
}

Routine PassivityDrivingSkill015::Guard() {
    const auto batch = changes.Open();
    HoldGodMode(changes[batch], rolePro);
    AudioMgr::PlayOneShoot("keyItemGuard");
    // Unlike the guard that needs standing still, this one doesn't look at movement; just the time
    // or the item's removal ends it.
    co_await HeldSeconds(guardSeconds);
    changes.TakeBack(batch);
}

void PassivityDrivingSkill016::OnKey(CallType) {
    // The wearer's own shots are in the list as well, so they fly back too, still aimed at
    // enemies.
    for (const auto& bullet : FlyingBullets()) {
        bullet->SetDirect(-bullet->Direct());
        bullet->SetCastTag(ConstDefine::EnemyTag);
    }
    AudioMgr::PlayOneShoot("keyItemReverse");
}

void PassivityDrivingSkill017::OnKey(CallType) {
    // Freeze gets no duration from here, and nothing goes into changes, so taking the item off
    // doesn't thaw anyone.
    for (const auto& enemy : Scenes::FindAll<AIBehaviour>()) enemy->Freeze();
    AudioMgr::PlayOneShoot("keyItemFreeze");
}

Routine PassivityDrivingSkill018::Stop() {
    const auto batch = changes.Open();
    for (const auto& bullet : FlyingBullets()) {
        // The speed is read before it is set to 0, as the take-back needs it. On a second press
        // during the stop, the held bullets read 0 and are skipped; otherwise 0 would be recorded
        // as the speed to return to.
        const float speed = bullet->Speed();
        if (speed == 0) continue;  // One that stands still already is left to stand.
        const BulletFlight flight(bullet);
        bullet->SetSpeed(0);
        changes[batch].OnTakeBack(bullet, [flight, speed] {
            // Tested at take-back, since a bullet's flight may be over by then; in that case its
            // speed is left alone.
            if (flight) flight->SetSpeed(speed);
        });
    }
    AudioMgr::PlayOneShoot("keyItemStop");
    co_await HeldSeconds(stopSeconds);
    changes.TakeBack(batch);
}

Routine PassivityDrivingSkill019::Boost() {
    const auto batch = changes.Open();
    changes[batch].Add(rolePro, &RoleProperty::moveSpeed, nitroSpeed);
    AudioMgr::PlayOneShoot("keyItemNitro");
    // Each press has its own batch, so its 10 seconds neither shorten nor lengthen those of an
    // earlier press.
    co_await HeldSeconds(nitroSeconds);
    changes.TakeBack(batch);
}

Routine PassivityDrivingSkill020::Loan() {
    // With one heart or less there is no loan and no sound, so the price can't kill the wearer.
    if (rolePro->Heart() <= loanHearts) co_return;
    const auto batch = changes.Open();
    // RemoveFromBody runs the base's removal before the changes are taken back, so the callback
    // holds the role itself and doesn't read rolePro.
    const Ref<RoleProperty> role = rolePro;
    role->SetHeart(role->Heart() - loanHearts);
    // Adds a heart to whatever is there at that time and doesn't restore the old number: 3 becomes
    // 2, a hit makes it 1, and the return makes it 2.
    changes[batch].OnTakeBack(role, [role] { role->SetHeart(role->Heart() + loanHearts); });
    AudioMgr::PlayOneShoot("keyItemLoan");
    co_await HeldSeconds(loanSeconds);
    changes.TakeBack(batch);
}

void PassivityDrivingSkill021::SetUpToBody() {
    KeyDrivenItem::SetUpToBody();
    if (HasWearer() && EquipCount() <= 1)
        GTransformExtensions::RegisterMsg(this, "RoleHitted", &PassivityDrivingSkill021::OnHitted);
}

std::vector<KeyDrivenItem::Binding> PassivityDrivingSkill021::Bindings() const {
    // Each event needs an id of its own, since a binding carries one call type; the suffix keeps
    // the three apart, and Press finds the right one by type.
    return {{Name() + "BUTTONDOWN", CallType::BUTTONDOWN},
            {Name() + "BUTTONKEEP", CallType::BUTTONKEEP},
            {Name() + "BUTTONUP", CallType::BUTTONUP}};
}

void PassivityDrivingSkill021::OnKey(CallType type) {
    if (type == CallType::BUTTONDOWN) {
        // A press at 12.0 seconds heals on the first keep event at 17.0 or later.
        countTime = static_cast<float>(Clock::UnscaledTime());
        canCount = true;
    } else if (type == CallType::BUTTONUP) {
        canCount = false;
        countTime = 0;
    } else if (canCount && Clock::UnscaledTime() - countTime >= repairHoldSeconds) {
        // Ends the count, so a longer hold heals once; the next heart needs a new press.
        canCount = false;
        countTime = 0;
        rolePro->SetHeart(rolePro->Heart() + repairHearts);
        AudioMgr::PlayOneShoot("keyItemRepair");
    }
}

void PassivityDrivingSkill021::PlayerRoleHitted(Ref<RoleProperty> pro) {
    KeyDrivenItem::PlayerRoleHitted(pro);
    // The held key goes on sending keep events, but they do nothing until the next press sets this
    // again. countTime can stay, as it is read only while canCount is true.
    canCount = false;
}

void PassivityDrivingSkill021::OnHitted(const Payload& msg) {
    // Item 1 of the message is the role that was hit; a hit on another role leaves the count
    // running.
    if (Util::ObjConvertT<RoleProperty>(msg, 1) == rolePro) PlayerRoleHitted(rolePro);
}
