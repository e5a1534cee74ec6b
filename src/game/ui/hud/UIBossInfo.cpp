/*
 * Fills the boss's bar over one second when the boss appears, then sets its width from each hit.
 * The isAnima flag decides which of the two owns the width.
 */
#include "game/ui/hud/UIBossInfo.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(UIBossInfo);

namespace {

constexpr Vector2 fullBar{1336, 32};
constexpr float growSeconds = 1;

}  // namespace

void UIBossInfo::Describe(Fields<UIBossInfo>& fields) {
    fields.Inherit<UIBase>()
        .Add("mainNode", &UIBossInfo::mainNode)
        .Add("foreImg", &UIBossInfo::foreImg)
        .Add("backImg", &UIBossInfo::backImg);
}

void UIBossInfo::OnCreate() {
    UIBase::OnCreate();
    MessageCenter::RegisterResquest(Msg::BossAppear, {this, &UIBossInfo::OnBossAppear});
    MessageCenter::RegisterResquest(Msg::BossHitted, {this, &UIBossInfo::OnBossHitted});
    MessageCenter::RegisterResquest(Msg::GameOverFinish,
                                    {this, [this] { GObjectExtensions::SetSelfActive(mainNode, false); }});
}

void UIBossInfo::OnBossAppear() {
    // Raised before the tween starts, so that a hit during the growth cannot fight it over the
    // width.
    isAnima = true;
    const auto bar = foreImg->Rect();
    bar->SetWidth(0);
    Tweens::To([bar] { return bar->Size(); }, [bar](Vector2 size) { bar->SetSize(size); }, fullBar, growSeconds)
        .BindTo(this)
        .OnComplete([this] {
            isAnima = false;
            UpdateView();
        });
    GObjectExtensions::SetSelfActive(mainNode, true);
}

void UIBossInfo::OnBossHitted(const Payload& msg) {
    // The values are stored even while the bar grows; only the drawing is held back.
    std::tie(currentValue, totalValue) = Msg::BossHitted.Read(msg);
    // A heart of 30 out of 120 gives 0.25 * 1336 = 334. The check on the total prevents a division
    // by zero.
    if (!isAnima && currentValue >= 0 && totalValue > 0)
        foreImg->Rect()->SetWidth(currentValue / totalValue * fullBar.x);
}
