/*
 * A cast switches on a trigger that follows the wearer for a while, and messages about bullets
 * meeting that trigger do the slowing. Field owns the trigger's size, place and active state, and
 * effecting tells OnBulletInField whether the field is up. A new cast replaces the running field.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_8.h"

#include "engine/physics/Collider.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/guards/BulletSlowing.h"

REGISTER_COMPONENT(ProsthesisSkill_8);

namespace {

constexpr float fieldBaseSeconds = 8;
constexpr float slowSpeed = 0.2f;
constexpr float slowSeconds = 0.4f;

}  // namespace

void ProsthesisSkill_8::Describe(Fields<ProsthesisSkill_8>& fields) {
    fields.Inherit<GProsthesisSkillBase>()
        .Add("mCollider", &ProsthesisSkill_8::mCollider)
        .Add("look", &ProsthesisSkill_8::look);
}

void ProsthesisSkill_8::SetUpToBody() {
    GProsthesisSkillBase::SetUpToBody();
    GTransformExtensions::RegisterMsg(this, Msg::BulletColliderEffect, &ProsthesisSkill_8::OnBulletInField);
}

void ProsthesisSkill_8::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (!rolePro || !mCollider) return;
    // The old routine must stop first, or its end would switch the new field off early.
    StopRoutine(fieldRunning);
    fieldRunning = StartRoutine(Field());
}

Routine ProsthesisSkill_8::Field() {
    // The division is in whole numbers: 5 copies give a radius of 2, not 2.5.
    const float radius = static_cast<float>(ProsthesisSkillCount() / 2);
    mCollider->SetRadius(radius);
    // The picture is one unit across, so its scale is the diameter.
    if (look) look->SetLocalScale(Vector3(2 * radius, 2 * radius, 1));
    mCollider->GetSceneObject()->SetActive(true);
    effecting = true;
    AudioMgr::PlayOneShoot("skillField");

    // With a SkillEffectCount of 2 the field lasts 10 seconds; it ends sooner if the wearer is
    // gone.
    for (float left = SkillEffectCount() + fieldBaseSeconds; left > 0 && rolePro; left -= ConstDefine::GetDeltaTime()) {
        mCollider->GetTransform()->SetPosition(Util::SetPosZ(rolePro->RoleCenterPos(), ConstDefine::upperEffectZValue));
        co_await NextFrame();
    }
    mCollider->GetSceneObject()->SetActive(false);
    effecting = false;
}

void ProsthesisSkill_8::OnBulletInField(const Payload& msg) {
    // The message names the collider that was met, so contacts with other colliders are dropped
    // here.
    if (!effecting || !mCollider || Util::ObjConvertT<Transform>(msg, 0) != mCollider->GetTransform()) return;
    const auto bullet = Util::ObjConvertT<BulletBase>(msg, 1);
    if (!bullet) return;
    const auto owner = bullet->Owner();
    // Bullets of a player role pass freely, while one without an owner is slowed.
    if (owner && owner->RoleType() == RoleTypeEnum::PLAYER) return;
    // A bullet already at the slow speed is not slowed again.
    if (BulletSlowing::CannotSlow(*bullet) || bullet->Speed() == slowSpeed) return;
    BulletSlowing::SlowTo(bullet, slowSpeed, slowSeconds);
}
