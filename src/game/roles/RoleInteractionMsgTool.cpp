/*
 * Turns a contact with a child area into a key, a notice prefix plus the child's name, and runs
 * the handler stored under it. Registration fills the tables; the Collider methods look a handler
 * up through HandlerFor and pass it the same contact.
 */
#include "game/roles/RoleInteractionMsgTool.h"

#include "game/core/Util.h"

REGISTER_COMPONENT(RoleInteractionMsgTool);

namespace {

// Touch and un-touch handlers share one table, so these prefixes must differ: "door" is stored as
// "touch_door" and "unTouch_door".
constexpr const char* touchPrefix = "touch_";
constexpr const char* unTouchPrefix = "unTouch_";
constexpr const char* catchPrefix = "catch_";

}  // namespace

// A copy, since a handler may replace itself.
template <class Handler>
Handler RoleInteractionMsgTool::HandlerFor(const std::map<std::string, Handler>& table, const char* prefix,
                                           const Payload& contact) const {
    // Slot 1 must hold the touched area and slot 0 another Transform. An area deeper than a direct
    // child gets no handler, even if its name is registered.
    const Ref<Transform> area = Util::ObjConvertT<Transform>(contact, 1);
    if (!contact.Is<Transform>(0) || !area || area->Parent() != GetTransform()) return {};
    const auto found = table.find(prefix + area->Name());
    return found == table.end() ? Handler() : found->second;
}

void RoleInteractionMsgTool::RegisterTouchMsg(const std::string& name, TouchHandler handler) {
    mTouchEvents[touchPrefix + name] = std::move(handler);
}

void RoleInteractionMsgTool::RegisterUnTouchMsg(const std::string& name, TouchHandler handler) {
    mTouchEvents[unTouchPrefix + name] = std::move(handler);
}

void RoleInteractionMsgTool::RegisterCatchMsg(const std::string& name, CatchHandler handler) {
    mCatchEvents[catchPrefix + name] = std::move(handler);
}

void RoleInteractionMsgTool::ColliderTouch(const Payload& contact) {
    if (const TouchHandler handler = HandlerFor(mTouchEvents, touchPrefix, contact)) handler(contact);
}

void RoleInteractionMsgTool::ColliderUnTouch(const Payload& contact) {
    if (const TouchHandler handler = HandlerFor(mTouchEvents, unTouchPrefix, contact)) handler(contact);
}

Ref<SceneObject> RoleInteractionMsgTool::ColliderCatch(const Payload& contact) {
    const CatchHandler handler = HandlerFor(mCatchEvents, catchPrefix, contact);
    // No match, or an empty registered handler, means that nothing is caught.
    return handler ? handler(contact) : nullptr;
}
