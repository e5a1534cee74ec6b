/*
 * Builds the curves from three that start slowly, which Out and InOut turn round or join, so a new
 * shape needs only its "in" form.
 */
#include "engine/time/Ease.h"

namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
// Two half-size copies that meet at 0.5: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact, free of the cosine's rounding.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
    }
    return t;
}
