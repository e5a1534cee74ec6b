/*
 * Applies the template's numbers to the wearer and to the gun. Percentages are worked out from the
 * gun's table row and entered as plain amounts. What is a simple field goes straight through a
 * ledger; what has a setter is changed here and given its own way back. Player and enemy share the
 * code, but hearts, bullet speed and homing are treated differently for an enemy.
 */
#include "game/prosthesis/numberSets/PassivitySkillProp.h"

#include "game/core/data/GAssetMgr.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(PassivitySkillProp);

namespace {

constexpr int enemyHeartScale = 10;
constexpr float enemySpeedScale = 2;

// An enemy's homing bullets turn slowly and give up after a while, so that they can be dodged.
constexpr float enemyTraceSeconds = 2;
constexpr float enemyTraceDegree = -4;

}  // namespace

void PassivitySkillProp::Describe(Fields<PassivitySkillProp>& fields) {
    using Item = PassivitySkillProp;
    fields.Inherit<GProsthesisAbs>()
        .Add("heartNum", &Item::heartNum)
        .Add("heartNumMax", &Item::heartNumMax)
        .Add("moveSpeedDelta", &Item::moveSpeedDelta)
        .Add("enemyDiedRevertHeartPercent", &Item::enemyDiedRevertHeartPercent)
        .Add("bruisingRevertHeartPercent", &Item::bruisingRevertHeartPercent)
        .Add("hurtGodModeTime", &Item::hurtGodModeTime)
        .Add("gameLife", &Item::gameLife)
        .Add("reboundBullet", &Item::reboundBullet)
        .Add("gunRandomMess", &Item::gunRandomMess)
        .Add("shootDistance", &Item::shootDistance)
        .Add("bulletScale", &Item::bulletScale)
        .Add("bounceCount", &Item::bounceCount)
        .Add("traceCountEveryClip", &Item::traceCountEveryClip)
        .Add("acceleratedVelocity", &Item::acceleratedVelocity)
        .Add("canPenetrate", &Item::canPenetrate)
        .Add("bulletLimitAddRatio", &Item::bulletLimitAddRatio)
        .Add("bulletSpeedRatio", &Item::bulletSpeedRatio)
        .Add("damageRatio", &Item::damageRatio)
        .Add("bulletLifeDistance", &Item::bulletLifeDistance);
}

void PassivitySkillProp::RolePropertyInit(Ref<RoleProperty> role) {
    if (!role) return;
    if (OnPlayer() || OnEnemy()) AddHearts(role, OnEnemy() ? enemyHeartScale : 1);

    roleChanges.AddDownToZero(role, &RoleProperty::moveSpeed, moveSpeedDelta);
    roleChanges.Add(role, &RoleProperty::bruisingRevertHeartPercent, bruisingRevertHeartPercent);
    roleChanges.Add(role, &RoleProperty::hurtGodTime, hurtGodModeTime);
    if (reboundBullet) roleChanges.Raise(role, &RoleProperty::reboundBullet);

    role->SetEnemyDiedRevertHeartPercent(role->EnemyDiedRevertHeartPercent() + enemyDiedRevertHeartPercent);
    const float livesBefore = role->GameLife();
    role->SetGameLife(livesBefore + gameLife);
    // The lives are measured after the write, so only what was really gained is taken back, even
    // if the setter kept less than was asked.
    roleChanges.OnTakeBack(role, [role, healing = enemyDiedRevertHeartPercent, lives = role->GameLife() - livesBefore] {
        role->SetEnemyDiedRevertHeartPercent(role->EnemyDiedRevertHeartPercent() - healing);
        role->SetGameLife(role->GameLife() - lives);
    });
}

// The maximum is raised first to make room: 6 of 6 with 2 and 2 becomes 8 of 8, where the other
// order would hold the hearts at 6. At an enemy's scale the same item adds 20 and 20. The gains
// are measured afterwards, so hearts that did not fit are not taken away later.
void PassivitySkillProp::AddHearts(Ref<RoleProperty> role, int scale) {
    const float maxBefore = role->HeartMax(), before = role->Heart();
    role->SetHeartMax(maxBefore + heartNumMax * scale);
    role->SetHeart(before + heartNum * scale);

    // The maximum goes first here too: writing the heart holds it within the new one, and announces both.
    roleChanges.OnTakeBack(role, [role, places = role->HeartMax() - maxBefore, hearts = role->Heart() - before] {
        role->SetHeartMax(role->HeartMax() - places);
        role->SetHeart(role->Heart() - hearts);
    });
}

void PassivitySkillProp::WeaponInit(Ref<GWeaponBase> gun) {
    if (const auto* record = GAssetMgr::GetWeaponInfo(gun->GunID())) {
        if (OnPlayer() || OnEnemy()) ChangeFlight(gun, *record);
        // Dividing by 100.0 keeps the fraction for the rounding: 25 per cent of a clip of 30 is
        // 7.5, which gives 8 rounds.
        EnlargeClip(gun, static_cast<int>(std::nearbyint(bulletLimitAddRatio * record->bulletClipLimit / 100.0)));
        // Two copies of 25 per cent on a row damage of 20 add 5 each, and so make 30.
        gunChanges.Add(gun, &GunStats::damage, record->damage * damageRatio / 100);
        // Unlimited range is a marker value; adding to it would turn it into an ordinary distance.
        if (gun->bulletLifeDistance != GunStats::unlimitedRange) {
            // A row distance of 8 with 50 per cent and a plain 2 adds 4 + 2 = 6.
            gunChanges.Add(gun, &GunStats::bulletLifeDistance,
                           record->bulletLifeDistance * bulletLifeDistance / 100 + shootDistance);
        }
    }
    gunChanges.Add(gun, &GunStats::gunRandomMess, gunRandomMess);
    gunChanges.AddDownToZero(gun, &GunStats::bulletScale, bulletScale);
    gunChanges.AddDownToZero(gun, &GunStats::acceleratedVelocity, acceleratedVelocity);
    if (canPenetrate) gunChanges.Raise(gun, &GunStats::canPenetrate);
}

void PassivitySkillProp::ChangeFlight(Ref<GWeaponBase> gun, const GWeaponJsonInfoItem& record) {
    const float speed = record.bulletSpeed * bulletSpeedRatio / 100;
    // A row speed of 10 at 50 per cent adds 5 for the player and 10 for an enemy.
    gunChanges.AddDownToZero(gun, &GunStats::bulletSpeed, OnEnemy() ? speed * enemySpeedScale : speed);
    gunChanges.Add(gun, &GunStats::bounceCount, bounceCount);

    // A negative count can cost the player homing bullets, but is passed over for an enemy.
    if (OnPlayer() || traceCountEveryClip > 0)
        gunChanges.AddDownToZero(gun, &GunStats::traceCountEveryClip, traceCountEveryClip);
    if (OnEnemy() && traceCountEveryClip > 0) {
        gunChanges.Add(gun, &GunStats::traceLimitTime, enemyTraceSeconds);
        gunChanges.Add(gun, &GunStats::traceDegree, enemyTraceDegree);
    }
}

// Moves the limit and the loaded rounds together, so a bigger clip comes with its extra rounds.
// With 8 rounds more, 20 of 30 becomes 28 of 38. If 3 are left when the item goes, 3 - 8 is held
// at 0 of 30.
void PassivitySkillProp::EnlargeClip(Ref<GWeaponBase> gun, int rounds) {
    if (rounds == 0) return;
    const auto change = [gun](int by) {
        // Read before the limit is written, so the new count does not depend on what that setter
        // does to it.
        const int loaded = gun->BulletClipCount();
        gun->SetBulletClipLimit(gun->BulletClipLimit() + by);
        gun->SetBulletClipCount(std::max(loaded + by, 0));
    };
    change(rounds);
    gunChanges.OnTakeBack(gun, [=] { change(-rounds); });
}
