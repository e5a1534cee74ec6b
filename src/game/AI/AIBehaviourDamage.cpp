// From a hit on an enemy to its death and drops.
#include "game/AI/AIBehaviour.h"
#include "game/AStar/AStarMgr.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/EntityFallScript.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/weapon/GGunController.h"
#include "game/weapon/GWeaponBase.h"

namespace {

// Given to an enemy that is hit before it has a target. The repeated search of FindEnemy reads
// lookOverDistance on each pass, so a search already running uses the new distance from its next
// pass.
constexpr float alertedLookOverDistance = 10;
constexpr float elecHitSpacing = 0.3f, otherHitSpacing = 0.5f;
constexpr int hitSoundCount = 8;
constexpr int greatBloodPercent = 60;

// Change this or the height and gunFallCarry must change too, since GunFallStart works back from
// the resting place by it.
constexpr Vector3 gunFallVelocity{-0.5f, 1, 0};
constexpr float gunFallHeight = 0.2f;
// Where that throw leaves a gun on open floor, from where it starts.
constexpr Vector2 gunFallCarry{-0.25f, -gunFallHeight};

// The items, hearts and coins fall about the enemy's feet. Its gun comes to rest this far from there, so that a player
// who walks up to those does not tread on the gun and swap it for their own.
constexpr float gunApart = 1.2f;
// Makes a ring of the resting places, from 1.0 to 1.4 from the feet.
constexpr float gunApartSlack = 0.2f;
constexpr float feetDropsBelow = 0.15f;

}  // namespace

void AIBehaviour::Hitted(HitInfoStu hit) {
    if (AIProperty()->HurtGodMode() || !Alive()) return;
    // Protection starts before the damage, yet the hit that starts it still counts: Damage does
    // not look at the god mode, which was tested above. The hits that follow are turned away there
    // until the timer ends.
    if (AIProperty()->HurtGodTime() > 0) BeginHurtGodTime();
    if (canBeHurt) Damage(hit);
    if (!attackTarget) lookOverDistance = alertedLookOverDistance;
}

void AIBehaviour::BeginHurtGodTime() {
    const auto setProtected = [this](bool on) {
        AIProperty()->SetHurtGodMode(on);
        HitCol2D()->SetEnabled(!on);
    };
    setProtected(true);
    // Unscaled, so slowed game time does not lengthen the protection.
    GBehaviourExtension::TimeCorCall(this, AIProperty()->HurtGodTime(),
                                     {.unScaleTime = true, .timeCall = [=] { setProtected(false); }});
}

void AIBehaviour::Damage(HitInfoStu hit) {
    if (!Alive()) return;
    if (DoHurtByType(hit.hitType)) TakeHit(hit);
    // Die sets the DEAD state, so a death that has already run inside TakeHit is not announced and
    // carried out a second time.
    if (Alive() || GetRoleState() == RoleState::DEAD) return;

    RoleProperty& numbers = *AIProperty();
    // A spare life turns a fatal hit into a heart of 1. With a GameLife of 2, the first fatal hit
    // leaves 1 life and a heart of 1, and the next one goes on to Die.
    if (numbers.GameLife() > 1) {
        numbers.SetGameLife(numbers.GameLife() - 1);
        numbers.SetHeart(1);
        Log::Info("EnemyGameLife");
    } else {
        // Sent before Die, whose ClearSelf removes this enemy's message registrations.
        Msg::RoleDie.Send(AIProperty(), hit.attackEntity, hit.enemyRole);
        Die();
    }
}

void AIBehaviour::TakeHit(const HitInfoStu& hit) {
    const Ref<RoleProperty> role = AIProperty();
    // One point of shield swallows the whole hit, however large its damage. A hit stopped here or
    // by the roll below lowers no heart and sends no RoleHitted.
    if (role->ShieldNum() >= 1) {
        role->SetShieldNum(role->ShieldNum() - 1);
        Msg::ShieldNumMinus.Send(role);
    } else if (Util::Roll1000Percent(role->BruisingRevertHeartPercent())) {
        Msg::BruisingRevertHeartPercent.Send(role);
    } else {
        DamageHeart(hit.damage, hit.attackEntity, hit.damageType);
        Msg::RoleHitted.Send(hit, role);
    }
}

// Bullets always count. Every other type has its own clock, so two types do not hold each other
// back. After an electric hit at 10.0, one at 10.2 is refused and one at 10.4 counts. A refused
// hit does not move the clock, so steady contact still hurts once per spacing.
bool AIBehaviour::DoHurtByType(HitType type) {
    if (type == HitType::BULLET) return true;
    // A type not seen before is inserted as 0, which the next test takes to mean that it has never
    // struck.
    double& last = hitTypeDic[type];
    const float spacing = type == HitType::ELEC ? elecHitSpacing : otherHitSpacing;
    if (last != 0 && Clock::Time() - last < spacing) return false;
    last = Clock::Time();
    return true;
}

void AIBehaviour::DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type) {
    EnemyRoleProperty& numbers = *AIProperty();
    // A SLAY hit empties the heart of a NORMAL enemy at once, provided that the attacker is known.
    // Against other enemies it takes off its ordinary damage.
    const bool slain = type == BulletDamageType::SLAY && attackEntity && numbers.EnemyType() == EnemyTypeEnum::NORMAL;
    numbers.SetHeart(slain ? 0 : numbers.Heart() - damage);
    GetRoleAction()->HitEffect();
    AudioMgr::PlayOneShoot(fmt::format("Grass {}", Random::Int(1, hitSoundCount)));
}

void AIBehaviour::Thrust(Vector2 push) {
    if (AIProperty()->Friction() > 0 && Alive()) GetRoleAction()->ThrustAction(push);
}

void AIBehaviour::Die() {
    AudioMgr::PlayOneShoot(deathClip);
    Msg::EnemyDied.Send();

    const Ref<RoleAction> body = GetRoleAction();
    body->m_RoleState = RoleState::DEAD;
    body->FrameAnimaController()->SetCurrentAnimaSpeedRate(1);
    // Comes before the drops and the coins below, because it stops every routine and timer that
    // this enemy has running.
    ClearSelf();
    body->DiedAction();
    body->StopShoot();
    MotionCom()->StopFollow();

    if (AIProperty()->PowerType() == RolePowerType::GREAT && Util::Roll100Percent(greatBloodPercent)) {
        Util::CreateBlood(Position());
    }
    // Dropping wins when both flags are set.
    if (dropProWhenDead) {
        DropProthesis();
    } else if (removeProWhenDead) {
        RemoveProthesis();
    }
    // Has to follow ClearSelf, which would otherwise stop this routine before the coins were out.
    if (dropCoinWhenDead) StartRoutine(CreateCoin());
}

void AIBehaviour::ClearSelf() {
    Thaw();
    StopAllRoutines();
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    // Timers are kept by owner, so those registered under the RoleProperty need a call of their
    // own.
    GBehaviourExtension::TimeCorRemoveAndStopAll(GetComponent<RoleProperty>());
    GTransformExtensions::ClearRegisterAllMsg(this);
    CancelDelayedCalls();
}

void AIBehaviour::DropProthesis() {
    const Ref<RolePackage> package = AIRolePackage();
    Util::ProsthesisListAction(package->EquipProsthesis(),
                               [&](Ref<GProsthesisAbs> pro) { package->DropProsthesis(pro, Vector3(0)); });
    for (const Ref<GWeaponBase> weapon : package->Weapons()) {
        if (weapon->Ind()) LetGunFall(weapon);
    }
}

void AIBehaviour::LetGunFall(Ref<GWeaponBase> gun) {
    // The body lets go, or it would hide the gun again and keep aiming it.
    GetRoleAction()->SetWeapon(nullptr);
    gun->ShowGun();
    gun->DropWeapon();
    gun->ReloadClip();
    gun->OutlineCtr(true);
    gun->SetGoodsDepID(0);
    AIRolePackage()->RemoveWeapon(gun);
    AIRolePackage()->SetCurrentHandGun(nullptr);

    const Vector3 start = GunFallStart();
    gun->GetTransform()->SetPosition(start);
    // The landing call holds the gun and not the enemy, so it does not depend on the enemy still
    // being there.
    EntityFallScript::Drop(gun, gunFallVelocity, start - Vector3(0, gunFallHeight, 0), [gun] {
        gun->CalZPos();
        if (const auto controller = gun->GetComponent<GGunController>()) controller->DropGun();
    });
}

// On the floor, as the throw begins and as it ends; the enemy's own position where there is no such place.
Vector3 AIBehaviour::GunFallStart() const {
    const AStarBase& grid = AStarMgr::GetStarBase();
    const auto walkable = [&](Vector2 at) {
        const AStarNode* cell = grid.GetNodeByPosition(Vector3(at, 0));
        return cell && !cell->IsBarrier();
    };
    const Vector3 feet = Position() - Vector3(0, feetDropsBelow, 0);
    std::vector<Vector3> starts;
    for (const Vector3 rest :
         Util::GetNoBarrierListPositionCircleByAStar(feet, gunApart + gunApartSlack, gunApart - gunApartSlack)) {
        // Works back from rest to start: to rest at (4, 2), the gun must start at (4.25, 2.2).
        // Both ends have to be on open floor, as the rest may be clear while the start lies inside
        // a wall.
        const Vector2 start = Vector2(rest) - gunFallCarry;
        if (walkable(start)) starts.emplace_back(start, Position().z);
    }
    return starts.empty() ? Position() : Random::Pick(starts);
}

void AIBehaviour::RemoveProthesis() {
    const Ref<RolePackage> package = AIRolePackage();
    Util::ProsthesisListAction(package->EquipProsthesis(),
                               [&](Ref<GProsthesisAbs> pro) { package->RemoveProsthesisToPackage(pro); });
}

Routine AIBehaviour::CreateCoin() {
    // The count is rolled once, then one coin is made per frame, each at the position the body has
    // in that frame.
    for (int count = Random::Below(dropCoinRange.minCoin, dropCoinRange.maxCoin); count > 0; --count) {
        Util::CreateCoin(Position());
        co_await NextFrame();
    }
}
