// The colour tweens of anything that has GetColor and SetColor. They have it as their target.
#pragma once

#include "engine/time/Tweens.h"

template <class Colored>
Tween TweenColorOf(Colored* target, Color to, float seconds) {
    return Tweens::To([target] { return target->GetColor(); }, [target](Color color) { target->SetColor(color); }, to,
                      seconds)
        .SetTarget(target)
        .BindTo(target);
}

template <class Colored>
Tween TweenAlphaOf(Colored* target, float to, float seconds) {
    return Tweens::To([target] { return target->GetColor().a; },
                      [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); }, to, seconds)
        .SetTarget(target)
        .BindTo(target);
}
