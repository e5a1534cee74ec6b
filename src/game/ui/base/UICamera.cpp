/*
 * Publishes the component as the shared instance, through which the static calls reach the canvas.
 * Before that, they return zero or do nothing.
 */
#include "game/ui/base/UICamera.h"

#include "engine/Scripting.h"
#include "game/core/screen/FitSolution.h"

REGISTER_COMPONENT(UICamera);

void UICamera::Describe(Fields<UICamera>& fields) {
    fields.Add("mRect", &UICamera::mRect);
}

Vector2 UICamera::GetCanvasSize() {
    return mCamera && mCamera->mRect ? mCamera->mRect->Size() : Vector2(0);
}

void UICamera::AddChild(Ref<Transform> t) {
    if (mCamera && mCamera->mRect && t) t->SetParent(mCamera->mRect->GetTransform(), Keep::Local);
}

void UICamera::OnCreate() {
    // Has to come first, since GetCanvasSize reads through it.
    mCamera = this;
    FitSolution::SetDeviceUIScreen(GetCanvasSize());
}
