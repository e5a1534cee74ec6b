// A column of twelve skill boxes, made from one box of the template. It shows nothing yet.
#pragma once

#include "engine/scene/Component.h"

class UISkillSelItem;

class UIRightSkill : public Component {
public:
    static void Describe(Fields<UIRightSkill>& fields);

    void skillItemUpdate() {}
    const std::vector<Ref<UISkillSelItem>>& SkillItems() const { return skillItems; }

private:
    void OnFirstFrame() override;

    int roleHashCode = 0;
    Ref<SceneObject> copyItem;
    std::vector<Ref<UISkillSelItem>> skillItems;
};
