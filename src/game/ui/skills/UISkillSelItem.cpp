/*
 * Shows a skill's charge as a percentage and a dark overlay. BeginTiming reveals both, SetTimeData
 * feeds them and StopTimeing hides them.
 */
#include "game/ui/skills/UISkillSelItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(UISkillSelItem);

void UISkillSelItem::Describe(Fields<UISkillSelItem>& fields) {
    fields.Add("timeLabel", &UISkillSelItem::timeLabel)
        .Add("black", &UISkillSelItem::black)
        .Add("icon", &UISkillSelItem::icon);
}

void UISkillSelItem::SetTimeData(float value, float limit) {
    coolingSec = value;
    coolingSecLimit = limit;
    UpdateView();
}

// A limit of 0 needs no charge, so it shows full.
void UISkillSelItem::UpdateView() {
    // Values that come in while timing is off are stored but not drawn.
    if (!timing) return;
    // A charge of 3 out of 4 gives 0.75: the label reads 75 and the overlay covers 0.25.
    const float share = coolingSecLimit > 0 ? coolingSec / coolingSecLimit : 1;
    if (timeLabel) timeLabel->SetText(std::to_string(std::clamp(static_cast<int>(share * 100), 0, 100)));
    if (black) black->SetFillAmount(std::clamp(1 - share, 0.0f, 1.0f));
}

void UISkillSelItem::BeginTiming() {
    // A repeated call must not throw the overlay back to full.
    if (timing) return;
    if (black) {
        black->SetActive(true);
        black->SetFillAmount(1);
    }
    if (timeLabel) timeLabel->SetActive(true);
    timing = true;
}

void UISkillSelItem::StopTimeing() {
    timing = false;
    if (timeLabel) timeLabel->SetActive(false);
    if (black) black->SetActive(false);
}
