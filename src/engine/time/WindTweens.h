// Moves the tweens of an id on by a share of their length, or back by a negative one. It shows at their next step.
#pragma once

#include "engine/time/Tween.h"

void WindTweens(const TweenId& id, float share);
