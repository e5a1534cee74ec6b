/*
 * Follows one enemy from frame to frame and pins an arrow to the canvas edge while that enemy is
 * outside the camera's view. Role messages switch the object off and on or return it to the pool.
 */
#include "game/ui/hud/UIEnemyTipArrow.h"

#include "engine/render/Camera.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/levels/GCameraMotion.h"
#include "game/roles/RoleProperty.h"
#include "game/ui/base/UICamera.h"

REGISTER_COMPONENT(UIEnemyTipArrow);

void UIEnemyTipArrow::OnCreate() {
    arrow = RectNode::Of(*GetTransform()->Child(0));
    MessageCenter::RegisterResquest(Msg::RoleDie, {this, &UIEnemyTipArrow::OnRoleDie});
    MessageCenter::RegisterResquest(Msg::RoleAppear, {this, &UIEnemyTipArrow::OnRoleAppear});
    MessageCenter::RegisterResquest(Msg::RoleDisappear, {this, &UIEnemyTipArrow::OnRoleDisappear});
}

void UIEnemyTipArrow::Show() {
    // A destroyed target tests as empty but keeps its id, which tells it from a target that was
    // never set or was cleared by Recycle.
    if (!target || !arrow) {
        // An enemy that is destroyed along with its room announces no death.
        if (!target && target.Id() != 0) Recycle();
        return;
    }
    const Vector2 halfView = Camera::MainView().Size() / 2.0f;
    const Vector2 offset = Vector2(target->Position()) - GCameraMotion::GetCameraPos();
    const bool inView = Bounds{-halfView, halfView}.Contains(offset);
    GObjectExtensions::SetSelfActive(arrow, !inView);
    if (inView) return;

    // Where the line from the middle of the canvas towards the enemy leaves it.
    const Vector2 reach = glm::abs(offset) / (UICamera::GetCanvasSize() / 2.0f);
    // On a canvas of 1920 by 1080, an offset of (1200, 270) has a reach of (1.25, 0.5), and
    // dividing by 1.25 puts the arrow at (960, 216) on the right edge. The divisor is not 0, since
    // a zero offset is in view.
    arrow->SetAnchoredPosition(offset / std::max(reach.x, reach.y));
    arrow->GetTransform()->SetRotation(AngleOf(-offset));
}

void UIEnemyTipArrow::Recycle() {
    target = nullptr;
    GObjectExtensions::SetSelfActive(arrow, false);
    ObjPool::Enqueue(templatePath, GetSceneObject());
}

bool UIEnemyTipArrow::IsAboutTarget(const Payload& msg) const {
    const auto role = Util::ObjConvertT<RoleProperty>(msg, 0);
    return role && role->GetTransform() == target;
}

void UIEnemyTipArrow::OnRoleDie(const Payload& msg) {
    if (IsAboutTarget(msg) && target->Tag() == ConstDefine::EnemyTag) Recycle();
}

void UIEnemyTipArrow::OnRoleAppear(const Payload& msg) {
    if (!IsAboutTarget(msg)) return;
    // Placed before it is switched on, so it does not show at its old spot.
    Show();
    SetActive(true);
}

void UIEnemyTipArrow::OnRoleDisappear(const Payload& msg) {
    // The target is kept, so that OnRoleAppear can recognize it later.
    if (IsAboutTarget(msg)) SetActive(false);
}
