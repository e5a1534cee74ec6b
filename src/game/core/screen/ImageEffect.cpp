/*
 * Runs tweens on two values of the glow effect, its light and its saturation, and on a colour
 * blend in its composite material. The four DisplayTo methods differ only in the Level, end value
 * and id that they hand to Fade. The id decides which fades replace each other, so a light fade
 * and a saturation fade can run side by side.
 */
#include "game/core/screen/ImageEffect.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(ImageEffect);

namespace {

constexpr const char* lightTweenId = "DisplayToDarkOrbright";
constexpr const char* grayTweenId = "DisplayToGrayOrNormal";

// A value of the glow effect that can be faded.
struct Level {
    float (GlowEffect::*get)() const;
    void (GlowEffect::*set)(float);
    float fadeSeconds;
};
constexpr Level light{&GlowEffect::LightStrength, &GlowEffect::SetLightStrength, 1};
constexpr Level saturation{&GlowEffect::Saturation, &GlowEffect::SetSaturation, 0.4f};

constexpr float plainColorSeconds = 1;

void Fade(Ref<GlowEffect> glow, Level level, float end, const char* id, ImageEffect::Call callback) {
    if (!glow) return;
    // Without this, the old tween and the new one would both write the same value.
    Tweens::Kill(id);
    // The start is read from the effect, so a fade that replaces another goes on from the level
    // reached, though it still takes its full time.
    Tweens::To([=] { return (*glow.*level.get)(); }, [=](float value) { (*glow.*level.set)(value); }, end,
               level.fadeSeconds)
        .Unscaled()
        .SetId(id)
        .BindTo(glow)
        .OnComplete(std::move(callback));
}

}  // namespace

void ImageEffect::Describe(Fields<ImageEffect>& fields) {
    fields.Add("glowEffect", &ImageEffect::glowEffect);
}

void ImageEffect::DisplayToDark(Call callback) {
    Fade(Glow(), light, 0, lightTweenId, std::move(callback));
}

void ImageEffect::DisplayToBright(Call callback) {
    Fade(Glow(), light, GlowEffect::normalLightStrength, lightTweenId, std::move(callback));
}

void ImageEffect::DisplayToGray(Call callback) {
    Fade(Glow(), saturation, 0, grayTweenId, std::move(callback));
}

void ImageEffect::DisplayToNormal(Call callback) {
    Fade(Glow(), saturation, GlowEffect::normalSaturation, grayTweenId, std::move(callback));
}

void ImageEffect::ScreenToPureColor() {
    if (!Glow()) return;
    const Ref<Material> composite = Glow()->CompositeMaterial();
    const auto blend = [composite](float amount) { composite->SetFloat("_pureColorSat", amount); };
    // Zero is set before the keyword is enabled, so that the effect does not start from an amount
    // left in the material.
    blend(0);
    composite->EnableKeyword("HIT_EFFECT");
    // This uses the id of the light fades, so a later DisplayToDark or DisplayToBright also kills
    // the blend.
    Tweens::Run(plainColorSeconds, blend).Unscaled().SetId(lightTweenId).BindTo(composite);
}
