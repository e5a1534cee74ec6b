// On a camera's object: gives the world's picture a glow and a vignette, and lets it fade to black, to grey or to one
// plain colour. Screen canvases are drawn afterwards, untouched.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class GlowEffect : public Component {
public:
    static constexpr float normalLightStrength = 3, normalSaturation = 1.3f;

    static void Describe(Fields<GlowEffect>& fields);

    // Black at 0.
    float LightStrength() const { return lightStrength; }
    void SetLightStrength(float value) { lightStrength = value; }
    // Grey at 0.
    float Saturation() const { return saturation; }
    void SetSaturation(float value) { saturation = value; }
    // With its keyword "HIT_EFFECT" on, its "_pureColorSat" blends the picture into the plain colour.
    Ref<Material> CompositeMaterial() { return &composite; }
    // The plain colour, with that blend as its alpha.
    Color PlainCover() const;

private:
    float lightStrength = normalLightStrength, saturation = normalSaturation;
    Color plainColor = Color::FromHex(0xeef1fa);
    Material composite;
};
