// The button of the key items: shown while the player wears one, it fires what their keys fire. A press fires the
// items' key-down ids, every frame that it is held their held ids, and the lift their key-up ids. Its key cap names the
// keys of the items worn.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/input/GInputMgr.h"
#include "game/ui/base/UIEventListenItem.h"

class KeyDrivenItem;
class Label;

class UIKeyItemButton : public Component {
public:
    static void Describe(Fields<UIKeyItemButton>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Press(GInputMgr::InputCallType type) const;
    void Lift();

    Ref<UIEventListenItem> button;
    Ref<Label> keyLabel;
    bool held = false;
};
