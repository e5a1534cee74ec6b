// A node that rides a bullet, stays where that vanished, and opens an electric line to another node. The line shocks
// the roles across it in every frame.
#pragma once

#include "game/roles/effects/SingleEffectEntity.h"

class Effect_ElecLine1 : public SingleEffectEntity {
public:
    static void Describe(Fields<Effect_ElecLine1>& fields);

    void SetAttackTag(const std::string& tag) override;
    void SetWaitSec(int seconds) { waitSec = seconds; }

    // Opens the line to where `farEnd` is now.
    void SetLine(Ref<Transform> farEnd);

    void Recycle() override;

private:
    void OnFrame() override;
    void TouchTargetAttack(Ref<Transform> target) override;

    void OpenLine();
    void LayLine();
    void CloseLine();

    Ref<SpriteRenderer> renderSpriteRenderer;  // Drawn as high as the line is long.
    Ref<Transform> line;                       // Its third child marks the middle of the hit box.
    Ref<GFrameAnimaController> lineAnima;
    const Sprite* ySprite = nullptr;  // The node on the player's side...
    const Sprite* rSprite = nullptr;  // ...and on the enemies'.
    int waitSec = 30;                 // How long the line stays.

    Ref<Transform> lastElec;
    std::string appearAnima, loopAnima, disappearAnima;
};
