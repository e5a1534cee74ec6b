/*
 * Ties messages and delayed calls to one scene object through its transform, so that all its
 * components share the same names. Handlers are registered under the transform's id, and
 * dispatches go to the hub under HashName's text. A delayed call is found again either by that
 * text or by the transform as its target; the Name methods and the Target methods each search in
 * their own way.
 */
#include "game/core/GTransformExtensions.h"

#include "engine/Scripting.h"
#include "game/core/hub/GDelegateCallList.h"

namespace {

Ref<Transform> TransformOf(Ref<SceneMember> tf) {
    return tf ? tf->GetTransform() : nullptr;
}

// A destroyed transform's Ref still knows its id.
int OwnerId(Ref<SceneMember> tf) {
    return tf ? tf->GetTransform().Id() : tf.Id();
}

Tween DelayedCall(Ref<SceneMember> tf, float time, GTransformExtensions::Call callback, int loop) {
    // Without an object this is an empty Tween, on which the callers still chain SetId or
    // SetTarget.
    return tf ? Tweens::DelayedCall(time, std::move(callback)).Unscaled().SetLoops(loop).BindTo(tf) : Tween();
}

Callbacks RunIf(bool run) {
    return run ? Callbacks::Run : Callbacks::Skip;
}

}  // namespace

// Id 42 with "RoleDie" gives "42RoleDie".
std::string GTransformExtensions::HashName(Ref<SceneMember> tf, std::string_view suffix) {
    return std::to_string(OwnerId(tf)).append(suffix);
}

void GTransformExtensions::RegisterMsg(Ref<SceneMember> tf, std::string_view msgName, const MessageHandler& call) {
    // The id is the transform's, but the handler's life follows the very component passed in.
    if (tf) GDelegateCallList::RegisterMsg(OwnerId(tf), msgName, call.OwnedBy(tf));
}

void GTransformExtensions::UnRegisterMsg(Ref<SceneMember> tf, std::string_view msgName) {
    // There is no check of `tf` here, unlike in RegisterMsg: a destroyed transform's id can still
    // be looked up.
    GDelegateCallList::UnRegisterMsg(OwnerId(tf), msgName);
}

void GTransformExtensions::UnRegisterAllMsg(Ref<SceneMember> tf) {
    GDelegateCallList::UnRegisterAllArrayMsg(OwnerId(tf));
}

void GTransformExtensions::ClearRegisterAllMsg(Ref<SceneMember> tf) {
    GDelegateCallList::ClearList(OwnerId(tf));
}

void GTransformExtensions::MessageDispatch(Ref<SceneMember> tf, std::string_view msgName, const Boxed& param) {
    if (tf) MessageCenter::MessageDispatch(HashName(tf, msgName), {param});
}

Tween GTransformExtensions::DelayedCallName(Ref<SceneMember> tf, std::string_view tweenName, float time, Call callback,
                                            int loop) {
    return DelayedCall(tf, time, std::move(callback), loop).SetId(HashName(tf, tweenName));
}

Tween GTransformExtensions::DelayedCallTarget(Ref<SceneMember> tf, float time, Call callback, int loop) {
    // BindTo ends the call with the object; the target is what CancelTweenTarget and
    // KillTweenTarget search by.
    return DelayedCall(tf, time, std::move(callback), loop).SetTarget(TransformOf(tf)).SetRate(TweenRate::Fixed);
}

void GTransformExtensions::CancelTweenName(Ref<SceneMember> tf, std::string_view tweenName, bool complete) {
    Tweens::Complete(HashName(tf, tweenName), RunIf(complete));
}

void GTransformExtensions::CancelTweenTarget(Ref<SceneMember> tf, bool complete) {
    Tweens::CompleteTarget(TransformOf(tf), RunIf(complete));
}

void GTransformExtensions::KillTweenName(Ref<SceneMember> tf, std::string_view tweenName, bool complete) {
    // With `complete` this is the same as cancelling; only without it does the tween stay where it
    // stands instead of jumping to the end.
    complete ? CancelTweenName(tf, tweenName, true) : Tweens::Kill(HashName(tf, tweenName));
}

void GTransformExtensions::KillTweenTarget(Ref<SceneMember> tf, bool complete) {
    complete ? CancelTweenTarget(tf, true) : Tweens::KillTarget(TransformOf(tf));
}

bool GTransformExtensions::IsTweening(Ref<SceneMember> tf, std::string_view tweenName) {
    return Tweens::IsActive(HashName(tf, tweenName));
}
