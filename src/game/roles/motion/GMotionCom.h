// The common face of components that move their object on their own. This base does nothing, so that a holder can
// drive any object through it.
#pragma once

#include <functional>

#include "engine/scene/Transform.h"

class GMotionCom : public Component {
public:
    using MoveCall = std::function<void(Vector3 direction)>;

    virtual bool CanMove() const { return canMove; }
    virtual void SetCanMove(bool value) { canMove = value; }
    virtual float FollowDurationTime() const { return followDurationTime; }
    virtual void SetFollowDurationTime(float seconds) { followDurationTime = seconds; }
    virtual float AngularSpeed() const { return angularSpeed; }
    virtual void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    virtual float SpeedScale() const { return speedScale; }
    virtual void SetSpeedScale(float value) { speedScale = value; }
    virtual float MoveTimeLimit() const { return moveTimeLimit; }
    virtual void SetMoveTimeLimit(float seconds) { moveTimeLimit = seconds; }
    virtual float SpeedLimitMin() const { return speedLimitMin; }
    virtual void SetSpeedLimitMin(float value) { speedLimitMin = value; }
    virtual Vector3 CenterPos() const { return centerPos; }
    virtual void StoreCenterPos(Vector3 pos) { centerPos = pos; }  // Only stores; SetCenterPos starts an orbit.
    virtual Vector3 MoveDirection() const { return moveDirection; }

    virtual void SetRoleTransform(Ref<Transform> /*self*/) {}
    virtual void SetMoveCallBack(MoveCall /*callback*/) {}
    virtual void FollowTarget(Ref<Transform> /*target*/) {}
    virtual void SetFollowTarget(Ref<Transform> /*target*/) {}
    virtual void GotoPosition(Vector3 /*targetPos*/) {}
    virtual void GotoDirection(Vector3 /*dir*/) {}
    virtual void SetDirection(Vector3 /*dir*/) {}
    virtual void StopFollow() {}
    virtual void PauseFollow() {}
    virtual void ResumeFollow() {}
    virtual void SetWorldPosition(Vector3 /*pos*/) {}
    virtual void SetCenterPos(Vector3 /*pos*/) {}

    Ref<Transform> followTarget;

protected:
    bool canMove = false;
    float followDurationTime = 0;
    float angularSpeed = 0;
    float speedScale = 0;
    float moveTimeLimit = 0;
    float speedLimitMin = 0;
    Vector3 centerPos{};
    Vector3 moveDirection{};
};
