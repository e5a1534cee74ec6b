// Flies its object along a direction at a damped speed. It can circle the travelling point and home on a target. Each
// enabling starts a fresh flight: set the position, then the speeds, orbit and target, then call GotoDirection.
#pragma once

#include "game/roles/motion/GMotionCom.h"

class GMoveMotionCom : public GMotionCom {
public:
    static constexpr float forever = -1;  // As a follow duration.

    GMoveMotionCom();
    static void Describe(Fields<GMoveMotionCom>& fields);

    void GotoDirection(Vector3 dir) override;
    void SetDirection(Vector3 dir) override { moveDirection = Normalized(dir); }
    void StopFollow() override { SetCanMove(false); }
    void PauseFollow() override { SetCanMove(false); }
    void ResumeFollow() override { SetCanMove(true); }
    void SetWorldPosition(Vector3 pos) override;
    void SetCenterPos(Vector3 pos) override;  // Starts circling from where the object is.
    void SetFollowTarget(Ref<Transform> target) override { followTarget = target; }

    float moveTargetSpeed = 1;  // Tenths of a unit a second.
    float speedDamp = 0.1f;     // The share of the gap to that speed that each frame closes.
    float speedEndDamp = 0.1f;  // The same towards SpeedLimitMin, once MoveTimeLimit (if not 0) has passed.

private:
    void OnEnable() override;
    void OnFrame() override;
    void TurnToTarget(float seconds);

    float moveSpeed = 0;
    float angle = 0;
    float angularRadius = 0;
    Vector3 motionPos{};  // The object's position, or the centre of its orbit.
    float mTime = 0;
};
