// The nozzle of the beam gun. It never flies or hits: each launch shows a fire ball, at most one in `shootInterval`.
#pragma once

#include "game/bullet/BulletBase.h"

class Bullet204 : public BulletBase {
public:
    static void Describe(Fields<Bullet204>& fields);

    void Shoot(Vector3, float, float, float) override;
    void Reset() override;

private:
    void OnFrame() override;

    Ref<Transform> firePos;
    float shootInterval = 0;
    float m_Time = 0;
    bool canShoot = true;
};
