// Makes one sprite follow the place and drawn size of another, less a padding.
#pragma once

#include "engine/render/SpriteRenderer.h"

class SpRenderSizeWeight : public Component {
public:
    static void Describe(Fields<SpRenderSizeWeight>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SpriteRenderer> spriteRenderer;  // The one that is followed.
    Ref<SpriteRenderer> m_Sprite;        // The one that follows; the object's own unless set.
    Vector4 padding{};                   // Left, top, right and bottom, in hundredths of a world unit.
};
