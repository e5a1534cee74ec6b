// The ambusher. Hidden, it cannot be hit and nothing aims at it. Once it has a target it jumps, still hidden, beside
// the target every eight seconds, shows itself, casts one pattern of its weapon, and vanishes again. Its anger picks
// the pattern: "LINE" always when low, "CIRCLE" too when middling, and "RANDOM" as well when high.
//
// Sends "RoleAppear" and "RoleDisappear" [its property] as it shows and hides during an attack, and "EnemyFollowFinish"
// [its transform] at the end of a patrol hop.
#pragma once

#include "game/AI/AIBehaviour.h"

class NMonster_11AIB : public AIBehaviour {
public:
    static constexpr const char* childPath = "prefabs/role/NMonster-11-Child";

    static void Describe(Fields<NMonster_11AIB>& fields);

    void BeFoundTarget() override;
    void Hitted(HitInfoStu hit) override;
    void Die() override;
    void Follow() override;
    void Attack() override;
    void PatrolAround() override;

    // The same three patterns built of child objects that the ambusher steers itself. Nothing calls them.
    void CreateLineChild();
    void CreateCircleChild();
    void CreateRandomChild();

private:
    void ScriptInit() override;
    void StartAction() override;

    Routine Hunt();
    Routine Ambush();
    Routine Hop();
    std::string ChooseAttack() const;
    void SetShown(bool shown);
    void PlaceAt(Vector3 spot);

    Routine RevealLine(std::vector<Ref<SceneObject>> children);
    Routine LayCircle(std::vector<Vector3> points);
    Routine LayRandom();
    static Routine FollowLater(Ref<GMotionCom> motion, Ref<Transform> target);
    Ref<SceneObject> TakeChild(Vector3 pos);
    Vector3 Muzzle() const;

    Ref<Transform> shootPos;
    Ref<Collider> mCollider2D;
    RoutineId ambush;
};
