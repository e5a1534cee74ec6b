/*
 * Holds chance rolls, angle and depth arithmetic, conversions of boxed values and a guarded walk
 * over a list, none of which keeps state here. A roll succeeds when a draw starting at 1 is no
 * higher than the chance, so a chance of 0 never succeeds. The number and text converters try one
 * held type after another, and log a value that fits none.
 */
#include <charconv>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Core.h"

namespace {

// The whole text must be a number within the range of int: "12" gives 12, while "12a", " 12",
// "+12" and an empty text give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

bool Util::Roll100Percent(int value) {
    return GetRoll100Percent() <= value;
}

bool Util::Roll1000Percent(int value) {
    return Random::Int(1, 1000) <= value;
}

int Util::GetRoll100Percent() {
    return Random::Int(1, 100);
}

float Util::SinRandomValue() {
    // Near 180 degrees the rounded sine can fall just below zero, which the lower bound prevents.
    return std::max(0.0f, std::sin(Random::Float(10, 180) * degreesToRadians));
}

Vector3 Util::WorldPosTranslateZ(Vector3 ori, Vector3 pos) {
    // The height is cut to thousandths and then divided by 100: 2.3456 gives a depth of 0.02345.
    return {ori.x, ori.y, std::trunc(pos.y * 1000) / 100000};
}

float Util::Get360Angle(float angle) {
    // fmod keeps the sign of the angle, so negative ones are lifted by a turn: -90 gives 270, and
    // 450 gives 90.
    return std::fmod(angle, 360.0f) + (angle < 0 ? 360 : 0);
}

float Util::GetSignedAngle(float angle) {
    const float turned = Get360Angle(angle);
    // 270 becomes -90, while both 180 and -180 give 180.
    return turned > 180 ? turned - 360 : turned;
}

Vector3 Util::RotatePos(Vector3 pos, float radians) {
    return {Rotated(Vector2(pos), radians * radiansToDegrees), 0};
}

Vector3 Util::GetEllipsePosByRate(float rate, float angle) {
    const Vector2 direction = DirectionOf(angle);
    // One half-axis is multiplied and the other divided, so a rate of 2 gives 2 and 0.5. The rate
    // must not be 0.
    return {direction.x * rate, direction.y / rate, 0};
}

Vector3 Util::GetMoveRandomByRadius(Vector3 pos, float radius) {
    return pos + Vector3(DirectionOf(Random::Float(-180, 180)) * radius, 0);
}

float Util::ClampRatio01(float a, float b, float value) {
    // Both bounds are tested before the division, so equal bounds never divide by zero.
    if (value <= a) return 0;
    return value >= b ? 1 : (value - a) / (b - a);
}

// Through the camera as drawn: a scene may set its size, and the screen conversions assume four units of height.
Vector2 Util::GetMouseWorldPos() {
    return Camera::ScreenToWorld(Input::PointerPosition());
}

int Util::ObjConvertToInt(const Boxed& obj) {
    if (obj.IsEmpty()) return 0;
    if (const auto whole = obj.As<int>()) return *whole;
    if (const auto flag = obj.As<bool>()) return *flag;
    // The bound keeps the result within int, and a NaN fails it too and ends at the error below.
    if (const auto real = obj.As<float>(); real && std::abs(*real) < 0x1p31f) return std::lrint(*real);
    if (const auto parsed = ParseInt(obj.As<std::string_view>().value_or(""))) return *parsed;
    Log::Error("a value cannot be converted to a whole number");
    return 0;
}

std::string Util::ObjConvertToStr(const Boxed& obj) {
    if (const auto text = obj.As<std::string>()) return *text;
    if (const auto whole = obj.As<int>()) return fmt::to_string(*whole);
    if (const auto real = obj.As<float>()) return fmt::to_string(*real);
    if (const auto flag = obj.As<bool>()) return fmt::to_string(*flag);
    if (!obj.IsEmpty()) Log::Error("a value cannot be converted to a text");
    return {};
}

void Util::ProsthesisListAction(std::vector<Ref<GProsthesisAbs>> list,
                                const std::function<void(Ref<GProsthesisAbs>)>& call) {
    for (const Ref<GProsthesisAbs>& item : list) {
        // Tested at each turn, since an earlier call may have destroyed a later item.
        if (item && call) call(item);
    }
}
