// The card above a door that tells of the item behind it. It hears
// "UIWorldProInfoCtr" [show, item id, skill id, world position], of which the first will do to hide it. It follows a
// change of language.
#pragma once

#include "engine/ui/Label.h"
#include "game/ui/base/UIBase.h"

class UIWorldProInfo : public UIBase {
public:
    static void Describe(Fields<UIWorldProInfo>& fields);

    void ResetDesInfo();
    void SetDesInfo(const std::string& proid, const std::string& skillid);
    void ResizeMainNode();
    void SetMainSize(Vector2 value) { mainTrans->SetSize(value); }

private:
    void OnFirstFrame() override;

    void OnControl(const Payload& msg);
    void FollowLanguage();
    Ref<Label> NameLabel() const;

    Ref<Transform> canvasTrans;  // What is shown and hidden.
    Ref<RectNode> mainTrans;     // The card.
    Ref<RectNode> topTrans;      // Has the children "proName" and "render".
    Ref<Label> proDesText;
    Ref<RectNode> proDesTran;
    std::string shownItem, shownSkill;  // Told again after a change of language.

    // A block for the item's skill, which nothing fills yet.
    Ref<RectNode> skillTrans, skillDesTran;
    Ref<Label> skillDesText;
};
