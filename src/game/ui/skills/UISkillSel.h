// A strip of the skill boxes of one role, scrolled so that the selected skill sits at its origin. Closing it casts the
// selected skill.
#pragma once

#include "engine/scene/Component.h"

class Label;
class RectNode;

class UISkillSel : public Component {
public:
    static void Describe(Fields<UISkillSel>& fields);

    void Open();
    void Close();
    // The first box that is not in use, or none.
    Ref<SceneObject> GetSkillItem() const;
    void SetSkillItemsFree();
    void SetTitleName(const std::string& text);

private:
    void OnCreate() override;

    int roleHashCode = 0;  // The role whose skills it shows.
    Ref<RectNode> itemsParent;
    std::vector<Ref<SceneObject>> items;  // The template gives the first; the rest are copies of it.
    Ref<Label> titleLabel;
};
