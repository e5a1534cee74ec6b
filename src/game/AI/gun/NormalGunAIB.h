// An enemy that wakes up, takes an ordinary pick-up gun and follows its target. The gun's weight decides how it fires:
// a light one steadily and on the move, a heavier one in aimed bursts of a whole clip.
//
// Sends "RoleGainWeapon" [role, weapon].
#pragma once

#include <optional>

#include "game/AI/AIBehaviour.h"
#include "game/core/time/Waits.h"

class NormalGunAIB : public AIBehaviour {
public:
    enum class NormalGunAttackType { NORMAL, ONESTEP, KEPPSTEP };

    static void Describe(Fields<NormalGunAIB>& fields);

    // A wave's parameter names the gun.
    void EntitySetup(const std::string& value) override { gunAssetPath = value; }
    void BeFoundTarget() override;
    void Attack() override;
    void Die() override;

    // Takes the gun, with endless ammunition, and starts the firing cycle.
    void SpawnEnemyGun();
    void HideGun() { GetRoleAction()->StopShoot(); }

    // One shot, whatever is in the way; and one burst, if the line of fire is clear.
    void NORMALAttack();
    void ONESTEPAttack();

    Routine AttackByOneStep(std::string text);

    std::string gunAssetPath;  // The gun's id in the asset table.
    NormalGunAttackType gunAttackType = NormalGunAttackType::NORMAL;

protected:
    void BehaviourTreeInit() override;

private:
    Routine Wake();
    void ReloadIfEmpty();
    Ref<GWeaponBase> Gun() { return AIRolePackage()->CurrentHandGun(); }

    Routine SteadyFire();
    Routine FirstBurst();
    Routine BurstBeat();
    Routine Burst(float interval, int shots);

    std::optional<HeldBeat> burstBeat;  // It stands still from the start of a burst to the end of the rest after it.
    RoutineId burstBeating, burst;
};
