// Vectors, colours and the few geometric rules that everything shares. Angles are degrees, counter-clockwise from +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

// A default-constructed vector is not initialised: write `Vector3 position{};`. `Vector2(v3)` drops z, and
// `Vector3(v2, z)` adds it.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr float degreesToRadians = std::numbers::pi_v<float> / 180;
inline constexpr float radiansToDegrees = 180 / std::numbers::pi_v<float>;

// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle.
struct Bounds {
    Vector2 min{}, max{};

    Vector2 Center() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
};

// A move, turn, scale or mirror of the plane.
struct Affine {
    Vector2 xAxis{1, 0}, yAxis{0, 1}, origin{};

    Vector2 Direction(Vector2 d) const { return xAxis * d.x + yAxis * d.y; }
    Vector2 Point(Vector2 p) const { return origin + Direction(p); }
    float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    // A flattened plane has no inverse; every point then maps to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{{yAxis.y * k, -xAxis.y * k}, {-yAxis.x * k, xAxis.x * k}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

// The smallest upright rectangle around a transformed one.
inline Bounds Transformed(const Bounds& area, const Affine& transform) {
    const Vector2 center = transform.Point(area.Center()), half = glm::abs(area.Size()) / 2.0f;
    const Vector2 reach = glm::abs(transform.xAxis) * half.x + glm::abs(transform.yAxis) * half.y;
    return {center - reach, center + reach};
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Goes from a to b as t goes from 0 to 1, and beyond for a t outside that range.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The unit vector along v, or zero when v is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector(0);
}

// From -180 to 180.
inline float AngleOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * radiansToDegrees;
}

inline Vector2 DirectionOf(float degrees) {
    return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
}

inline Vector2 Rotated(Vector2 v, float degrees) {
    const Vector2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

// The same angle, from -180 to 180.
inline float WrapAngle(float degrees) {
    return std::remainder(degrees, 360.0f);
}
