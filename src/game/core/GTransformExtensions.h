// Messages, delayed calls and companions that belong to one scene object. `tf` is its transform or any other of its
// components, so `this` will do; given nothing, or something destroyed, these do nothing.
#pragma once

#include <functional>

#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "game/core/hub/MessageCenter.h"

class GTransformExtensions {
public:
    using Call = std::function<void()>;

    // The transform's id in decimal followed by `suffix`: the name of one object's message, or the id of its tween.
    static std::string HashName(Ref<SceneMember> tf, std::string_view suffix);

    // ---- Messages. A handler never runs once `tf` is destroyed.

    static void RegisterMsg(Ref<SceneMember> tf, std::string_view msgName, const MessageHandler& call);

    // RegisterMsg(this, Msg::RoleDie, &Door::OnRoleDie). The method takes a `const Payload&` or nothing.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void RegisterMsg(Owner* owner, std::string_view msgName, Method method) {
        RegisterMsg(Ref<SceneMember>(owner), msgName, MessageHandler(owner, method));
    }

    // These reach the handlers of all the object's components.
    static void UnRegisterMsg(Ref<SceneMember> tf, std::string_view msgName);
    static void UnRegisterAllMsg(Ref<SceneMember> tf);
    static void ClearRegisterAllMsg(Ref<SceneMember> tf);

    // Sends HashName(tf, msgName) with the one item.
    static void MessageDispatch(Ref<SceneMember> tf, std::string_view msgName, const Boxed& param);

    // ---- Delayed calls: unscaled time, held by the pause, and dead once `tf` is destroyed. A `loop` of -1 is endless.

    static Tween DelayedCallName(Ref<SceneMember> tf, std::string_view tweenName, float time, Call callback,
                                 int loop = 1);
    // Targets the transform, and advances in the fixed step.
    static Tween DelayedCallTarget(Ref<SceneMember> tf, float time, Call callback, int loop = 1);

    // Jump to the end; the callbacks run only with `complete`.
    static void CancelTweenName(Ref<SceneMember> tf, std::string_view tweenName, bool complete = false);
    static void CancelTweenTarget(Ref<SceneMember> tf, bool complete = false);

    // Stop where they stand or, with `complete`, at the end with their callbacks.
    static void KillTweenName(Ref<SceneMember> tf, std::string_view tweenName, bool complete = false);
    static void KillTweenTarget(Ref<SceneMember> tf, bool complete = false);

    static bool IsTweening(Ref<SceneMember> tf, std::string_view tweenName);

    // ---- Companions

    // The object's component of class T; one of class `Added` is added when there is none.
    template <class T, class Added = T>
    static Ref<T> GetOrAddComponent(Ref<SceneMember> tf) {
        if (!tf) return {};
        if (const Ref<T> present = tf->GetComponent<T>()) return present;
        return tf->AddComponent<Added>();
    }
};
