// The skill button of the display. It shows while the player has a skill that can be cast, with the first such
// skill's icon; a tap, or Q, casts every one of them once the charge is full. While the charge refills the box
// darkens and counts up to 100.
#pragma once

#include "game/ui/base/UIBase.h"
#include "game/ui/base/UIEventListenItem.h"

class UISkillSelItem;

class UIBottomSkill : public UIBase {
public:
    static void Describe(Fields<UIBottomSkill>& fields);

    void SceneEnter(UserViewSite viewSite) override;
    void SkillItemsUpdate();

private:
    void OnFirstFrame() override;
    void OnTrigger();
    void OnReady();
    void OnClear();

    Ref<UISkillSelItem> middleBox;
    Ref<UIEventListenItem> buttonEventClick;
    // Nodes for a row of several skills, which the display does not show.
    Ref<Transform> boxCopy, leftSkillsTrans, rightSkillsTrans, leftArror, rightArror;
    std::vector<Ref<UISkillSelItem>> leftSkills, rightSkills;
};
