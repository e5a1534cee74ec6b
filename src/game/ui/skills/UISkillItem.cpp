/*
 * Fills one row of a skill list through SetItemInfo, which ends in SetLevelProcess to colour the
 * level marks; nodes that are absent are passed over.
 */
#include "game/ui/skills/UISkillItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(UISkillItem);

namespace {

constexpr Color reached{1, 1, 1, 1};
constexpr Color missing{82 / 255.0f, 82 / 255.0f, 82 / 255.0f, 1};

}  // namespace

void UISkillItem::Describe(Fields<UISkillItem>& fields) {
    fields.Add("processTran", &UISkillItem::processTran)
        .Add("iconRender", &UISkillItem::iconRender)
        .Add("levelItems", &UISkillItem::levelItems);
}

void UISkillItem::SetItemInfo(const std::string& title, int level, int levelMax, const Sprite* icon) {
    if (iconRender) {
        if (icon) iconRender->SetSprite(icon);
        // A row can be filled again, so a missing icon switches the image off rather than leaving
        // the last skill's sprite.
        iconRender->SetEnabled(icon != nullptr);
    }
    if (const auto text = GetTransform()->Find("Text")) {
        if (const auto label = text->GetComponent<Label>()) label->SetText(title);
    }
    SetLevelProcess(level, levelMax);
}

void UISkillItem::SetLevelProcess(int level, int levelMax) {
    if (!processTran || !levelItems) return;
    int i = 0;
    for (const auto& mark : levelItems->Children()) {
        // With six marks, level 3 and levelMax 5, marks 0 to 2 are white, 3 and 4 grey, and 5 is
        // hidden.
        mark->SetActive(i < levelMax);
        if (const auto image = mark->GetComponent<Image>()) image->SetColor(i < level ? reached : missing);
        ++i;
    }
}
