/*
 * Exposes the glow settings as content fields and derives the plain cover from the composite
 * material.
 */
#include "engine/render/GlowEffect.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(GlowEffect);

void GlowEffect::Describe(Fields<GlowEffect>& fields) {
    fields.Add("lightStrength", &GlowEffect::lightStrength)
        .Add("saturation", &GlowEffect::saturation)
        .Add("plainColor", &GlowEffect::plainColor);
}

Color GlowEffect::PlainCover() const {
    const Material::Values& values = composite.GetValues();
    // With the keyword off the alpha is 0, whatever the blend value is.
    return plainColor.WithAlpha(values.hit ? Clamp01(values.plainColor) : 0);
}
