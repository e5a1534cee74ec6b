// An item's name and description, beside a slot of another view. "ShowDesInfo" [position, name, description] shows it,
// with a box below for each skill whose id follows, and "CloseDesInfo" hides it. The position is the middle of its
// upper edge.
#pragma once

#include "engine/ui/Label.h"

class Payload;

class UIDesInfo : public Component {
public:
    static void Describe(Fields<UIDesInfo>& fields);

    // An empty `str` changes nothing.
    void SetText(const std::string& str);
    void SetText(const std::string& str, const std::string& titleStr);
    // Fills a box below the description for each skill.
    void SetSkillDes(const std::vector<std::string>& ids);
    // Makes the backdrop reach just past the lowest part.
    void UpdateBlackView();

    void SetVisible(Vector3 pos);
    void SetInvisible() { SetActive(false); }

private:
    void OnFirstFrame() override;

    void OnShow(const Payload& msg);
    void OnClose();

    Ref<Label> content, title;
    Ref<RectNode> backTrans, line, blackTrans;
    std::vector<Ref<RectNode>> skillDesTrans;  // Each has a text as its first child, and a child "Image".
};
