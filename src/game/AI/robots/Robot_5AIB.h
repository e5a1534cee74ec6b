// The launcher: when it finds its target it sets its figure `bulletArray` down beside the target, clear of walls,
// and sends a drone to each point along the figure's outline, one every 0.2 s. Each drone that finishes its flight
// reports back; when the last has, the launcher sends the whole figure drifting at the target.
#pragma once

#include "game/AI/AIBehaviour.h"

class BulletArrayEntity;

class Robot_5AIB : public AIBehaviour {
public:
    // "<launcher's id>aircraftFinishCount", no payload: a drone of this launcher has finished its flight.
    static constexpr const char* aircraftFinishMsg = "aircraftFinishCount";

    static void Describe(Fields<Robot_5AIB>& fields);

    // Launches the swarm, unless one is out.
    void AttackTarget() override;
    void Hitted(HitInfoStu hit) override;
    void Thrust(Vector2) override {}
    void Die() override;

    int AircraftCount() const { return aircraftCount; }

    // The child "targetPos", where the drones set out.
    Ref<Transform> TargetPos();

private:
    void OnFirstFrame() override;
    void OnAircraftFinish();

    Routine Launch(std::vector<Ref<SceneObject>> swarm, std::vector<Vector3> points);
    Routine SendFigure();

    static constexpr int pointsPerEdge = 6;
    static constexpr float launchInterval = 0.2f;
    static constexpr float figureDelay = 1;
    static constexpr float breakHeart = 10;  // A hit that leaves exactly this much shakes its hatch loose.

    Ref<BulletArrayEntity> bulletArray;
    std::string aircraft;
    int aircraftCount = 0;
    Ref<Transform> targetPos;
    std::vector<Ref<SceneObject>> waiting;  // Drones taken from the pool and not yet sent.
};
