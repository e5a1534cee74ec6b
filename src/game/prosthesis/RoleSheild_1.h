// The bubble that shows a shield round a role. It plays "CREATE", "IDLE" and "DIE".
#pragma once

#include "game/roles/GameEntityBase.h"

class RoleSheild_1 : public GameEntityBase {
public:
    static constexpr const char* pool = "prefabs/effect/sheild_1";

    // Rises at `pos`, and bursts by itself after `delay` seconds unless that is 0.
    void Create(Vector3 pos, float delay);

    // Bursts, and then goes back to its pool.
    void Destroy();

    void FadeView(float alpha);
};
