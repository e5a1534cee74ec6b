// A short tip over all other views, which types itself in. "ShowTextDesInfo" [TextDesStu] shows it, with the middle of
// its upper edge at the given position, and "CloseTextDesInfo" hides it.
#pragma once

#include "engine/ui/Label.h"

class Payload;

class UITextDesInfo : public Component {
public:
    static void Describe(Fields<UITextDesInfo>& fields);

    void SetVisible(Vector3 pos);
    void SetText(const std::string& str);
    void CloseTextDesInfo();

private:
    void OnFirstFrame() override;

    void OnShow(const Payload& msg);
    void FollowLanguage();

    // The tip is handed its text in words; a change of language finds the text's key again.
    std::string shownText, shownLanguage;

    Ref<Label> content;
    Ref<RectNode> blackNode;
    Ref<Transform> mainNode;
};
