/*
 * Copies the position and size of one sprite to another in every frame, so that a change in either
 * shows without a call.
 */
#include "game/core/screen/SpRenderSizeWeight.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(SpRenderSizeWeight);

void SpRenderSizeWeight::Describe(Fields<SpRenderSizeWeight>& fields) {
    fields.Add("spriteRenderer", &SpRenderSizeWeight::spriteRenderer)
        .Add("m_Sprite", &SpRenderSizeWeight::m_Sprite)
        .Add("padding", &SpRenderSizeWeight::padding);
}

void SpRenderSizeWeight::OnFirstFrame() {
    if (!m_Sprite) m_Sprite = GetComponent<SpriteRenderer>();
}

void SpRenderSizeWeight::OnFrame() {
    if (!spriteRenderer || !m_Sprite) return;
    const Vector4 inset = padding / 100.0f;
    const Vector3 followed = spriteRenderer->GetTransform()->Position();
    // The depth is that of this component's own object, not of the followed sprite.
    m_Sprite->GetTransform()->SetPosition({followed.x + inset.x, followed.y, GetTransform()->Position().z});
    // Padding of 10 on all four sides turns a size of 2 by 1 into 1.8 by 0.8.
    m_Sprite->SetSize(spriteRenderer->Size() - Vector2(inset.x + inset.z, inset.y + inset.w));
}
