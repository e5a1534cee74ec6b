/*
 * A cast takes an amount off the wearer's x and y scale, records in a batch how to give it back,
 * and undoes the batch after the wait.
 */
#include "game/prosthesisSkill/skills/ProsthesisSkill_7.h"

#include "game/core/Core.h"
#include "game/core/time/Waits.h"

REGISTER_COMPONENT(ProsthesisSkill_7);

namespace {

constexpr float baseShrink = 0.3f, shrinkPerCopy = 0.08f;
constexpr float shrinkSeconds = 8;
constexpr float smallestScale = 0.1f;  // However many casts overlap.

// What shrinking `scale` by `by` takes off it, short of the smallest scale; a mirrored scale shrinks as well.
float ShrinkOf(float scale, float by) {
    // The room left above the smallest scale caps the cut: 0.35 shrunk by 0.3 loses only 0.25, and
    // -1 shrunk by 0.3 loses -0.3, which gives -0.7.
    const float room = std::max(std::abs(scale) - smallestScale, 0.0f);
    return std::copysign(std::min(by, room), scale);
}

}  // namespace

void ProsthesisSkill_7::ProsthesisSkillHandle() {
    GProsthesisSkillBase::ProsthesisSkillHandle();
    if (CanMagic() && rolePro) StartRoutine(Shrink());
}

Routine ProsthesisSkill_7::Shrink() {
    const Ref<Transform> body = rolePro->GetTransform();
    const float by = baseShrink + shrinkPerCopy * SkillEffectCount();
    const Vector3 scale = body->LocalScale();
    const Vector2 taken(ShrinkOf(scale.x, by), ShrinkOf(scale.y, by));
    body->SetLocalScale({scale.x - taken.x, scale.y - taken.y, scale.z});
    const auto batch = changes.Open();
    // The amount taken is added to the scale of that moment, not the old scale restored, so an
    // overlapping cast keeps its own share.
    changes[batch].OnTakeBack(body, [body, taken] {
        const Vector3 now = body->LocalScale();
        body->SetLocalScale({now.x + taken.x, now.y + taken.y, now.z});
    });
    AudioMgr::PlayOneShoot("skillShrink");

    co_await GameSeconds(shrinkSeconds);
    changes.TakeBack(batch);
    AudioMgr::PlayOneShoot("skillGrow");
}
