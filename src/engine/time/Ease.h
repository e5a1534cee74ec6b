// The curves along which a tween goes from its start to its end.
#pragma once

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

// How far along the curve is when the fraction t of its time has passed.
float Eased(Ease ease, float t);
