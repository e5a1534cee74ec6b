// A lobbed bomb. It arcs, lands, and lies there blinking until a role touches it; after five seconds it shows a blast.
// Its speed is in units a frame.
#pragma once

#include "game/bullet/BulletBase.h"

class GFrameAnimaController;

class Bullet207 : public BulletBase {
public:
    Ref<GFrameAnimaController> AnimaController();
    void Shoot(Vector3 dir, float launchSpeed, float range, float hitDamage) override;
    void Move() override;

private:
    void Land();
    void ShowEffect(std::string_view path, std::string_view type);

    Vector3 gravity{};
    float deltaY = 0;  // The lift of this throw, each frame.
    Ref<GFrameAnimaController> animaController;
};
