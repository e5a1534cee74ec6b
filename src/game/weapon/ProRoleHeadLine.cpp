/*
 * Moves an arrow along a line as charge messages arrive, and hides both when the shooting stops.
 * The messages may concern any role, so each handler first drops those that are not about owner.
 * Only the first child is shown, hidden and shaken; the object that carries this component is left
 * alone.
 */
#include "game/weapon/ProRoleHeadLine.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(ProRoleHeadLine);

namespace {

constexpr float halfLength = 0.145f;

}  // namespace

void ProRoleHeadLine::Describe(Fields<ProRoleHeadLine>& fields) {
    fields.Add("owner", &ProRoleHeadLine::owner)
        .Add("shakeValue", &ProRoleHeadLine::shakeValue)
        .Add("redColor", &ProRoleHeadLine::redColor);
}

void ProRoleHeadLine::OnFirstFrame() {
    mainTrans = GetTransform()->Child(0);
    line = mainTrans->Find("line")->GetComponent<SpriteRenderer>();
    arrow = mainTrans->Find("arrow")->GetComponent<SpriteRenderer>();
    // Registered after the parts are found, because both handlers use them without a test.
    GTransformExtensions::RegisterMsg(this, Msg::proRoleHeadLine, &ProRoleHeadLine::OnCharge);
    GTransformExtensions::RegisterMsg(this, Msg::RoleShootStop, &ProRoleHeadLine::OnShootStop);
}

void ProRoleHeadLine::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void ProRoleHeadLine::OnCharge(const Payload& msg) {
    if (!IsAboutOwner(msg)) return;
    const float ratio = Msg::proRoleHeadLine.Get<1>(msg);
    const bool isFull = ratio >= 1;
    PutArrow(ratio);
    line->SetColor(isFull ? redColor : Color::White());
    arrow->SetColor(line->GetColor());
    if (isFull) {
        // Each offset is drawn afresh around zero rather than added to the last, so the bar cannot
        // wander off.
        mainTrans->SetLocalPosition(
            {Random::Float(-shakeValue, shakeValue), Random::Float(-shakeValue, shakeValue), 0});
    }
    mainTrans->SetActive(true);
}

void ProRoleHeadLine::OnShootStop(const Payload& msg) {
    if (!IsAboutOwner(msg)) return;
    mainTrans->SetActive(false);
    mainTrans->SetLocalPosition({});
    PutArrow(0);
}

bool ProRoleHeadLine::IsAboutOwner(const Payload& msg) const {
    return Util::ObjConvertT<Transform>(msg, 0) == owner;
}

void ProRoleHeadLine::PutArrow(float ratio) {
    arrow->GetTransform()->SetLocalPosition({Lerp(-halfLength, halfLength, Clamp01(ratio)), 0, 0});
}
