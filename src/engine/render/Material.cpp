/*
 * Resolves keyword and property names to members of `Values` through three constant tables, one
 * for each value type. Setters and getters share the same lookup, so a name that can be written
 * can also be read. Since each function searches only its own table, a colour's name given to
 * `SetFloat` throws like an unknown one.
 */
#include "engine/render/Material.h"

#include "engine/time/Tweens.h"

namespace {

using Values = Material::Values;

// A pointer to member belongs to no instance, so one table serves all materials.
template <class T>
using Named = std::pair<std::string_view, T Values::*>;

constexpr Named<bool> keywords[] = {{"HIT_EFFECT", &Values::hit},
                                    {"OUTBASE_ON", &Values::outline},
                                    {"OUTDIST_ON", &Values::distortOutline},
                                    {"GLOW_ON", &Values::glow},
                                    {"CHANGECOLOR_ON", &Values::changeColor}};
constexpr Named<Color> colors[] = {{"_ColorHit", &Values::hitColor},
                                   {"_OutlineColor", &Values::outlineColor},
                                   {"_GlowColor", &Values::glowColor},
                                   {"_ChangeColor", &Values::changedColor}};
constexpr Named<float> floats[] = {{"_OutlineWidth", &Values::outlineWidth},
                                   {"_OutlineDistortAmount", &Values::outlineDistortion},
                                   {"_ClipLeft", &Values::clipLeft},
                                   {"_pureColorSat", &Values::plainColor}};

// The return type follows the table, and the match is exact: "GLOW_ON" is found, "glow_on" throws.
auto Member(const auto& table, std::string_view name) {
    for (const auto& [known, member] : table) {
        if (known == name) return member;
    }
    throw std::invalid_argument(fmt::format("a material has no such keyword or property: {}", name));
}

}  // namespace

void Material::SetKeyword(std::string_view keyword, bool on) {
    values.*Member(keywords, keyword) = on;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return values.*Member(keywords, keyword);
}

void Material::SetColor(std::string_view property, Color color) {
    values.*Member(colors, property) = color;
}

Color Material::GetColor(std::string_view property) const {
    return values.*Member(colors, property);
}

void Material::SetFloat(std::string_view property, float value) {
    values.*Member(floats, property) = value;
}

float Material::GetFloat(std::string_view property) const {
    return values.*Member(floats, property);
}

Tween Material::TweenColorRamp(std::string_view property, ColorRamp ramp, float seconds) {
    // The name is resolved once, so a wrong one throws here and not in the middle of the tween.
    // The setter writes through this reference into the material, which must therefore outlive the
    // tween's last update.
    Color& color = values.*Member(colors, property);
    return Tweens::Ramp(
               std::move(ramp), [&color](Color value) { color = value; }, seconds)
        .SetTarget(this)
        .BindTo(this);
}
