/*
 * Exposes the group's settings as named fields, and fades alpha by a tween whose end value is
 * clamped.
 */
#include "engine/ui/UiGroup.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(UiGroup);

void UiGroup::Describe(Fields<UiGroup>& fields) {
    fields.Add("alpha", &UiGroup::alpha).Add("blocksPointer", &UiGroup::blocksPointer).Add("clip", &UiGroup::clip);
}

Tween UiGroup::TweenFade(float to, float seconds) {
    return Tweens::Field(this, alpha, Clamp01(to), seconds).SetTarget(this);
}
