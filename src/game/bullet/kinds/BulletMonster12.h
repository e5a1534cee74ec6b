// A cluster. It carries hidden bullets, and scatters them backwards when it disappears.
#pragma once

#include "game/bullet/BulletBase.h"

class BulletMonster12 : public BulletBase {
public:
    static void Describe(Fields<BulletMonster12>& fields);

    void SetSubBullets(const std::vector<Ref<BulletBase>>& bullets);
    void ClearSubBullets();

    // Lets go of the bullets that show on the holder, each headed outward, the further ones faster.
    void DivideSubBullets();

    void BulletDisappear() override;
    void Reset() override;

private:
    void OnEnable() override;

    // Empties the list, and gives those of it that are still on their flight, taken off the holder.
    std::vector<Ref<BulletBase>> Unload();

    Ref<Transform> subTrans;  // The holder.
    float oriSpeed = 0;
    std::vector<BulletFlight> divieBullets;
};
