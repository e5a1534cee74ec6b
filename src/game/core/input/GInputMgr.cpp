/*
 * Keeps key bindings in a map by id, and frame and touch callbacks in two lists, all shared by the
 * whole program. OnFrame runs the frame callbacks first, then the touch handlers, then the key
 * poll; the touch switch gates the first two but not the keys. The poll fires through InputAction,
 * so a key and a caller that knows the id reach the same callback.
 */
#include "game/core/input/GInputMgr.h"

#include "game/core/TextMap.h"

REGISTER_COMPONENT(GInputMgr);

namespace {

using InputStr = GInputMgr::InputStr;

std::map<std::string, InputStr, std::less<>> inputDic;
DelegateList<> frameUpdateCall;
DelegateList<int, TouchPhase, Vector2> touchActionCall;

bool KeyCallsFor(const InputStr& binding) {
    using enum GInputMgr::InputCallType;
    if (binding.type == BUTTONDOWN) return Input::KeyPressed(binding.keyCode);
    return binding.type == BUTTONUP ? Input::KeyReleased(binding.keyCode) : Input::KeyHeld(binding.keyCode);
}

void PollKeys() {
    // Gathered first, because a callback may add and remove bindings.
    std::vector<std::string> due;
    for (const auto& [id, binding] : inputDic) {
        if (KeyCallsFor(binding)) due.push_back(id);
    }
    // Each id is looked up again as it fires, so a binding that an earlier callback removed stays
    // silent.
    for (const std::string& id : due) GInputMgr::InputAction(id);
}

}  // namespace

void GInputMgr::OnFrame() {
    if (touchEnable) frameUpdateCall();
    // Reads the switch afresh: a frame callback that turns touch off stops this frame's touches
    // too.
    InputUpdate(touchEnable);
    PollKeys();
}

void GInputMgr::InputUpdate(bool enable) {
    if (!enable) return;
    for (const Touch& touch : Input::Touches()) touchActionCall(touch.fingerId, touch.phase, touch.position);
}

void GInputMgr::AddInput(InputStr inputStr) {
    // The map copies the id here, before the move empties inputStr.
    InputStr& binding = inputDic[inputStr.id];
    binding = std::move(inputStr);
}

void GInputMgr::AddInput(std::string id, KeyCode keyCode, InputCallType inputCallType, Delegate<> callBack) {
    AddInput({std::move(id), keyCode, std::move(callBack), inputCallType});
}

void GInputMgr::RemoveInput(std::string_view id) {
    inputDic.erase(std::string(id));
}

void GInputMgr::InputAction(std::string_view id) {
    if (const InputStr* binding = FindValue(inputDic, id)) binding->callBack();
}

bool GInputMgr::IsInputting(std::string_view id) {
    const InputStr* binding = FindValue(inputDic, id);
    return binding && Input::KeyHeld(binding->keyCode);
}

void GInputMgr::RegisterFrameUpdateEvent(Delegate<> call) {
    frameUpdateCall.Add(std::move(call));
}

void GInputMgr::UnRegisterFrameUpdateEvent(const Delegate<>& call) {
    frameUpdateCall.Remove(call);
}

void GInputMgr::RegisterTouchActionEvent(TouchHandler call) {
    touchActionCall.Add(std::move(call));
}

void GInputMgr::Clear() {
    inputDic.clear();
    frameUpdateCall.Clear();
}
