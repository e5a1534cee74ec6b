#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "game/core/Core.h"

namespace {

constexpr float flashSeconds = 0.15f;
// A body on fire: a wide amber outline that flickers.
constexpr float fireOutlineWidth = 2.2f, fireFlicker = 0.012f;
constexpr Color fireColor{1, 0.55f, 0.12f, 1};

ColorRamp hitRedGradient, hitWhiteGradient;

// Black lightens nothing, so the flash fades out.
ColorRamp FlashThrough(Color tint) {
    return {{{0, Color::White()}, {0.5f, Color::White()}, {0.8f, tint}, {1, Color::Black()}}};
}

void Flash(Ref<Material> mat, const ColorRamp& ramp) {
    if (!mat) return;
    Util::RoleMatEffect(mat, Color::White());
    mat->TweenColorRamp("_ColorHit", ramp, flashSeconds).OnComplete([mat] { mat->DisableKeyword("HIT_EFFECT"); });
}

void Outline(Material& mat, bool on, float width, Color color = Color::White()) {
    mat.SetKeyword("OUTBASE_ON", on);
    if (!on) return;
    mat.SetColor("_OutlineColor", color);
    mat.SetFloat("_OutlineWidth", width);
}

// The offset of each character of a UTF-8 text, and then the text's size.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continues = (text[i] & 0xC0) == 0x80;
        if (!continues) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

void Util::Init() {
    hitRedGradient = FlashThrough(Color::FromHex(0xff0000));
    hitWhiteGradient = FlashThrough(Color::FromHex(0xc8c8c8));
}

void Util::HitRedEffect(Ref<Material> mat) {
    Flash(mat, hitRedGradient);
}

void Util::HitWhiteEffect(Ref<Material> mat) {
    Flash(mat, hitWhiteGradient);
}

void Util::RoleMatEffect(Ref<Material> mat, Color color) {
    if (!mat) return;
    // A flash that is still running would switch the new tint off at its end.
    Tweens::CompleteTarget(mat, Callbacks::Run);
    mat->EnableKeyword("HIT_EFFECT");
    mat->SetColor("_ColorHit", color);
}

void Util::MatOutlineCtr(Ref<Material> mat, bool value) {
    if (mat) Outline(*mat, value, 1);
}

void Util::MatBodyFireCtr(Ref<Material> mat, bool value) {
    if (!mat) return;
    Outline(*mat, value, fireOutlineWidth, fireColor);
    if (!value) return;
    mat->SetFloat("_OutlineDistortAmount", fireFlicker);
    mat->EnableKeyword("OUTDIST_ON");
}

void Util::MatShieldGodCtr(Ref<Material> mat, bool value) {
    if (mat) mat->SetKeyword("GLOW_ON", value);
}

void Util::UITextRollAnima(Ref<Component> host, std::string str, Ref<Label> textLabel, float time, Call frameCall) {
    if (!host || !textLabel || str.empty()) return;
    const auto show = [=, starts = CharacterStarts(str)](float elapsed) {
        // The last step may come a rounding error short of `time`.
        constexpr float slack = 0.0001f;
        const auto count = static_cast<std::size_t>(ClampRatio01(0, time, elapsed + slack) * (starts.size() - 1));
        if (textLabel) textLabel->SetText(str.substr(0, starts[count]));
        if (frameCall) frameCall();
    };
    const std::string id = fmt::format("UITextRollAnima_{}", textLabel.Id());
    GBehaviourExtension::TimeCorStop(host, id);
    GBehaviourExtension::TimeCor(host, id, time, {.unScaleTime = true, .frameCall = show});
}
