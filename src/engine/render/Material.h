// The switches and values that change how one sprite is drawn. Each `SpriteRenderer` has its own, at no cost in draw
// calls. A name that is not listed here throws.
//
//   "HIT_EFFECT"      lightens the sprite by "_ColorHit": white makes it flat white, black leaves it alone
//   "OUTBASE_ON"      an outline of "_OutlineColor" and "_OutlineWidth" (1 is an ordinary line)
//   "OUTDIST_ON"      makes that outline flicker, by "_OutlineDistortAmount" world units
//   "GLOW_ON"         a pulsing halo of "_GlowColor"
//   "CHANGECOLOR_ON"  tints the sprite with "_ChangeColor"
//   "_ClipLeft"       only this much of the sprite is drawn, in its own units from its right end
//   "_pureColorSat"   read by `GlowEffect` alone
#pragma once

#include <limits>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/time/ColorRamp.h"
#include "engine/time/Tween.h"

class Material : public Object {
public:
    struct Values {
        bool hit = false, outline = false, distortOutline = false, glow = false, changeColor = false;
        Color hitColor, outlineColor, glowColor{1, 0.85f, 0.4f}, changedColor{1, 0.3f, 0.55f};
        float outlineWidth = 1, outlineDistortion = 0, plainColor = 0;
        float clipLeft = std::numeric_limits<float>::infinity();
    };

    void SetKeyword(std::string_view keyword, bool on);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetColor(std::string_view property, Color color);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;

    // Its target is the material.
    Tween TweenColorRamp(std::string_view property, ColorRamp ramp, float seconds);

    const Values& GetValues() const { return values; }

private:
    Values values;
};
