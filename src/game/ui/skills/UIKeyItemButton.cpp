/*
 * Lets a touch button stand in for the keys of the key items the main player wears. Each frame
 * looks up the worn items, shows or hides the button and writes their keys on it. Pointer
 * callbacks and the frame loop share the held flag: a press sets it, frames repeat the held call
 * while it lasts, and Lift clears it and gives the aim back.
 */
#include "game/ui/skills/UIKeyItemButton.h"

#include "engine/ui/Label.h"
#include "game/core/Core.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/prosthesis/keyItems/KeyDrivenItem.h"
#include "game/roles/RoleInfoMgr.h"

REGISTER_COMPONENT(UIKeyItemButton);

namespace {

using CallType = GInputMgr::InputCallType;

std::string KeyName(KeyCode key) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<int>(key))));
}

std::string KeysOf(const std::vector<Ref<KeyDrivenItem>>& items) {
    std::string keys;
    // The list fixes the order and names a key once, so two items on X and one on F give "F X".
    for (const KeyCode key : {KeyCode::F, KeyCode::X}) {
        if (std::ranges::none_of(items, [key](auto item) { return item->Key() == key; })) continue;
        keys += (keys.empty() ? "" : " ") + KeyName(key);
    }
    return keys;
}

}  // namespace

void UIKeyItemButton::Describe(Fields<UIKeyItemButton>& fields) {
    fields.Add("button", &UIKeyItemButton::button).Add("keyLabel", &UIKeyItemButton::keyLabel);
}

void UIKeyItemButton::OnFirstFrame() {
    // The button lies on the aiming half of the screen, so the aim rests while it is held.
    button->pointerDown = [this] {
        PlayerInputAdapter::SetRightTouchEnable(false);
        held = true;
        Press(CallType::BUTTONDOWN);
    };
    button->pointerUp = [this] { Lift(); };
}

void UIKeyItemButton::OnFrame() {
    const auto worn = KeyDrivenItem::WornBy(RoleInfoMgr::GetMainPlayer());
    const bool shown = !worn.empty();
    if (button->ActiveSelf() != shown) button->SetActive(shown);
    // When the last item comes off during a hold, the lift is made here so that the aim does not
    // stay switched off.
    if (!shown) return held ? Lift() : void();
    if (keyLabel) keyLabel->SetText(KeysOf(worn));
    if (held) Press(CallType::BUTTONKEEP);
}

void UIKeyItemButton::Press(CallType type) const {
    for (const auto& item : KeyDrivenItem::WornBy(RoleInfoMgr::GetMainPlayer())) item->Press(type);
}

void UIKeyItemButton::Lift() {
    // Clearing the flag first makes a lift count once: a pointer-up after a forced lift does
    // nothing.
    if (!std::exchange(held, false)) return;
    PlayerInputAdapter::SetRightTouchEnable(true);
    Press(CallType::BUTTONUP);
}
