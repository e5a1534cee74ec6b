// A beam stretched between two transforms. It neither flies nor hits.
#pragma once

#include "game/bullet/BulletBase.h"

class BulletLine4 : public BulletBase {
public:
    static void Describe(Fields<BulletLine4>& fields);

    void SetHeadAndEndTrans(Ref<Transform> head, Ref<Transform> end) override;
    void SetLinePosAndAngle();
    void DisappearAnimation() override;
    void Reset() override;

private:
    void OnEnable() override { SetLinePosAndAngle(); }
    void OnFrame() override { SetLinePosAndAngle(); }

    Ref<Transform> headTransform, endTransform;
};
