// A row of a skill list: icon, title and one mark for each level, lit up to the skill's level.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;

class UISkillItem : public Component {
public:
    static void Describe(Fields<UISkillItem>& fields);

    void SetItemInfo(const std::string& title, int level, int levelMax, const Sprite* icon);
    void SetLevelProcess(int level, int levelMax);

private:
    Ref<Transform> processTran;  // Without it the marks stay as they are.
    Ref<Image> iconRender;
    Ref<Transform> levelItems;
};
