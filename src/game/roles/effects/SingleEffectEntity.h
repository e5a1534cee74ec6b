// A pooled effect that sits on a role, on a transform or on the ground. It goes when its role dies or hides, or after
// a delay, and a subclass can have it hurt the roles that it touches.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/roles/HitInfoStu.h"
#include "game/roles/animation/GFrameAnimaController.h"

class SingleEffectEntity : public GameEntityBase {
public:
    static void Describe(Fields<SingleEffectEntity>& fields);

    // Each is added to the object when it has none.
    Ref<GFrameAnimaController> FrameAnimaController();
    Ref<SpriteRenderer> MRender();

    virtual void Init() {}
    void Clean() override;

    // The tag of the roles that it hurts; empty for all.
    virtual void SetAttackTag(const std::string& tag) { attackTag = tag; }

    // A role to follow comes before a transform. An empty Ref stops following that kind.
    void SetFollowTarget(Ref<RoleProperty> role);
    void SetFollowTarget(Ref<Transform> transform);
    bool CanFollow() const { return followTarget || followTargetTran; }
    Vector3 GetFollowCenterPos() const;
    bool FollowIsOver() const { return followTarget ? !followTarget->Targetable() : !followTargetTran; }

    void SetDelayRecycle(float seconds);

    // Touches every role of the attack tag within `hitRadius`.
    void HitAnalyzeUpdate();

protected:
    void OnFrame() override;
    virtual void TouchTargetAttack(Ref<Transform> /*target*/) {}

    void Hit(Ref<Transform> target, HitType type, float damage);

    float hitRadius = 0;
    std::string attackTag;

private:
    void MoveBefore(Vector3 position);

    Ref<RoleProperty> followTarget;
    Ref<Transform> followTargetTran;
    Ref<GFrameAnimaController> frameAnimaController;
    Ref<SpriteRenderer> mRender;
};
