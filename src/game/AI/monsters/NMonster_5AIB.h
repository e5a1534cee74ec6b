// The brooder: it sits facing left or right and, while it has a target and fewer larvae out than its cap, lays three
// at a time from the mouth on its side; for a while after each hit it lays faster. It bursts as it dies: a scatter of
// shots and, where there is room, eight more larvae.
//
// Sends "EnemyBorn" [1, list of the larva] and "CreateEnemy" [1] for every larva that it makes.
#pragma once

#include "game/AI/AIBehaviour.h"

class NMonster_5AIB : public AIBehaviour {
public:
    static void Describe(Fields<NMonster_5AIB>& fields);

    // "Left" or "Right"; anything else leaves the side as it is.
    void EntitySetup(const std::string& value) override;
    // The cap and the time between layings.
    void SetAngerLevel(AngerLevel level) override;

    void Hitted(HitInfoStu hit) override;
    void DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type) override;
    void Die() override;
    void Attack() override;

    void IdleAction();
    // A larva at `point` that nobody counts towards the cap.
    void DeadAttack(Vector3 point);

    RoleDirection roleDirection = RoleDirection::FRONT;
    std::string monsterChild;  // The larva's template.
    static constexpr float usualLayingTime = 8;
    float attackTime = usualLayingTime;  // Seconds between layings.
    float m_Time = 100;                  // Since the last laying, so that the first comes at once.
    std::vector<Ref<SceneObject>> mEnemies;
    int childNum = 3;  // No laying begins while this many of its larvae live.

protected:
    void BehaviourTreeInit() override;
    void MessageRegister() override;
    void StartAction() override;
    void OnFrame() override;

private:
    // Any side but the left is taken for the right.
    bool FacesLeft() const { return roleDirection == RoleDirection::LEFT; }
    std::string SideClip(std::string_view left, std::string_view right) const;
    Vector3 BirthPoint();
    Ref<SceneObject> MakeLarva(Vector3 at);
    void LayLarvae();
    void OnRoleDie(const Payload& msg);

    Routine Idle();
    Routine Lay();
    Routine Burst();

    RoutineId idling;
};
