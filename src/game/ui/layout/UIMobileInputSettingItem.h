// A stand-in for one on-screen control in the layout editor. Pressing it selects it; dragging it moves it, and where it
// is let go becomes its place in the layout.
#pragma once

#include "engine/ui/RectNode.h"
#include "engine/ui/UiGroup.h"
#include "game/core/hub/Payload.h"
#include "game/ui/base/UIEventListenItem.h"

class UIMobileInputSettingItem : public Component {
public:
    static void Describe(Fields<UIMobileInputSettingItem>& fields);

    const std::string& InputKey() const { return inputKey; }

    // Places, fades and sizes it as its layout entry says.
    void UpdateView();
    void SelItem(bool value);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnUp();
    void OnSelected(const Payload& msg);

    std::string inputKey;
    Ref<RectNode> nodeRectTransform;
    Ref<UiGroup> canvasGroup;
    Vector2 startPos{};  // From the finger to the node, while it is dragged.
};
