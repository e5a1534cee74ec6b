// Fades the whole picture through the camera's glow effect, in unscaled time. In a scene without one, nothing happens
// and no callback comes; nor does the callback of a fade that a later one replaces.
#pragma once

#include <functional>

#include "engine/render/GlowEffect.h"
#include "engine/time/Tween.h"

class ImageEffect : public Component {
public:
    using Call = std::function<void()>;

    static void Describe(Fields<ImageEffect>& fields);

    // One second; each of the two stops the other.
    static void DisplayToDark(Call callback = {});
    static void DisplayToBright(Call callback = {});

    // 0.4 seconds; each of the two stops the other.
    static void DisplayToGray(Call callback = {});
    static void DisplayToNormal(Call callback = {});

    // One second, and for the rest of the scene.
    static void ScreenToPureColor();

private:
    void OnCreate() override { instance = this; }

    static Ref<GlowEffect> Glow() { return instance ? instance->glowEffect : nullptr; }

    static inline Ref<ImageEffect> instance;

    Ref<GlowEffect> glowEffect;
};
