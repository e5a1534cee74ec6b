// The one reader of raw input. Each frame it runs the frame callbacks, hands every touch to the touch handlers, and
// fires the bindings whose keys call for it. On-screen buttons fire the same bindings by id.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/core/hub/Delegate.h"

class GInputMgr : public Component {
public:
    enum class InputCallType { BUTTONDOWN, BUTTONUP, BUTTONKEEP };

    struct InputStr {
        std::string id;
        KeyCode keyCode = KeyCode::None;
        // Give it its owner, as {this, &View::Toggle} or {this, [this] { ... }}, and it never fires once that is gone.
        Delegate<> callBack;
        InputCallType type = InputCallType::BUTTONDOWN;
        bool unscaleTime = false;  // Not read: keys work during the pause too, since Escape has to end it.
    };

    using TouchHandler = Delegate<int, TouchPhase, Vector2>;  // Finger, phase and screen position.

    // While this is off neither the frame callbacks nor the touch handlers run.
    static bool TouchEnable() { return touchEnable; }
    static void SetTouchEnable(bool value) { touchEnable = value; }

    static Vector2 ScreenPointDelta() { return screenPointDelta; }
    static void ScreenPointUpdate() {}

    // Of the bindings with one id, the last one counts.
    static void AddInput(InputStr inputStr);
    static void AddInput(std::string id, KeyCode keyCode, InputCallType inputCallType, Delegate<> callBack);
    static void RemoveInput(std::string_view id);
    static void InputAction(std::string_view id);
    static bool IsInputting(std::string_view id);  // Its key is held.

    static void RegisterFrameUpdateEvent(Delegate<> call);
    static void UnRegisterFrameUpdateEvent(const Delegate<>& call);
    static void RegisterTouchActionEvent(TouchHandler call);

    // Hands this frame's touches to the handlers.
    static void InputUpdate(bool enable);

    // Keeps the touch handlers.
    static void Clear();

private:
    void OnFrame() override;

    static inline bool touchEnable = true;
    static constexpr Vector2 screenPointDelta{};  // An offset for the view that nothing sets.
};
