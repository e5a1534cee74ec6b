/*
 * Clones the template box twelve times under its own transform on the first frame and keeps the
 * skill box component of each clone for SkillItems.
 */
#include "game/ui/skills/UIRightSkill.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/ui/skills/UISkillSelItem.h"

REGISTER_COMPONENT(UIRightSkill);

namespace {

constexpr int columnBoxes = 12;

}  // namespace

void UIRightSkill::Describe(Fields<UIRightSkill>& fields) {
    fields.Add("roleHashCode", &UIRightSkill::roleHashCode).Add("copyItem", &UIRightSkill::copyItem);
}

void UIRightSkill::OnFirstFrame() {
    GTransformExtensions::RegisterMsg(this, Msg::ProSkillFitUpToBody, [](const Payload&) {});
    if (!copyItem) return;
    for (int i = 0; i < columnBoxes; ++i) {
        const auto copy = copyItem->Clone(GetTransform());
        // A clone without the component stays in the scene but is not listed.
        if (const auto box = copy->GetComponent<UISkillSelItem>()) skillItems.push_back(box);
    }
}
