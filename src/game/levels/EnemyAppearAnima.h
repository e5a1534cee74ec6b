// The pooled effect in which an enemy arrives: a circle lights up on the floor as a warning, then a beam strikes it.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class GFrameAnimaController;

class EnemyAppearAnima : public Component {
public:
    static constexpr const char* templatePath = "prefabs/common/enemyAppearAnima";

    static void Describe(Fields<EnemyAppearAnima>& fields);

    // `bornCall` runs as the beam strikes. Afterwards the effect goes back to its pool.
    void PlayAnima(Vector3 pos, std::function<void()> bornCall = {});

    // The pictures alone, where the effect stands.
    void StartAppear();

private:
    void Strike(std::function<void()> bornCall);

    Ref<GFrameAnimaController> circle, line, flash;
};
