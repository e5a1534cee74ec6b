// A box of text that stands in the world, centred on a point. It hears
// "UIWorldDesInfoCtr" [show, text, world position, box size, alignment code], of which the first 1, 3 or 4 will do.
// A text from the tables follows a change of language.
#pragma once

#include "engine/ui/Label.h"
#include "game/ui/base/UIBase.h"

class UIWorldDesInfo : public UIBase {
public:
    static void Describe(Fields<UIWorldDesInfo>& fields);

    void ResetDesInfo(Vector2 size, TextAlignment alignment);
    void SetDesInfo(const std::string& text);

private:
    void OnFirstFrame() override;

    void OnControl(const Payload& msg);
    void FollowLanguage();

    // What the box was last given: its text comes in words, so a change of language finds the text's key again.
    std::string shownText, shownLanguage;
    Vector2 shownSize{};

    Ref<Transform> canvasTrans;  // What is shown and hidden.
    Ref<RectNode> mainTrans;     // The box.
    Ref<Label> desText;
};
