// The effect that a bullet leaves when it hits a role, dies or runs out of range. It plays "disapper" and goes back to
// its pool; SkullBoomDisapr also bursts, and hurts the side that its bullet was aimed at.
#pragma once

#include "game/roles/GameEntityBase.h"

class GFrameAnimaController;

class BulletDisapr : public GameEntityBase {
public:
    static void Describe(Fields<BulletDisapr>& fields);

    Ref<GFrameAnimaController> FrameAnimaController();
    void SetAttackTag(const std::string& tag) { attackTag = tag; }
    // For this showing: it looks as its bullet's side has it, but touches nobody.
    void SetHarmless(bool value) { harmless = value; }
    virtual void OnVisible() { PlayAndRecycle("disapper"); }

    // Touches every role of the attack tag within `hitRadius`, unless it is harmless.
    void HitAnalyzeUpdate();

protected:
    virtual void TouchTargetAttack(Ref<Transform>) {}
    void PlayAndRecycle(std::string_view type);

    std::string attackTag;

private:
    float hitRadius = 0;
    bool harmless = false;
    Ref<GFrameAnimaController> frameAnimaController;
};

class SkullBoomDisapr : public BulletDisapr {
public:
    void OnVisible() override;

private:
    void TouchTargetAttack(Ref<Transform> target) override;
};
