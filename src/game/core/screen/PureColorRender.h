// Draws a sprite as a white silhouette; it is laid over an item for the moment of picking it up.
#pragma once

#include "engine/render/SpriteRenderer.h"

class PureColorRender : public Component {
public:
    static constexpr const char* prefabPath = "prefabs/common/PureColorRender";

    static void Describe(Fields<PureColorRender>& fields);

    void SetRenderSprite(const Sprite* sprite) { spriteRender->SetSprite(sprite); }

private:
    void OnCreate() override;

    Ref<SpriteRenderer> spriteRender;
};
