// An object's delayed calls, by name, so that they can be paused, resumed and cancelled together. They count unscaled
// time, are held by the pause and die with the object. Their ids are those of GTransformExtensions::DelayedCallName.
#pragma once

#include <functional>
#include <set>

#include "engine/scene/Component.h"

class GTweenCom : public Component {
public:
    using Call = std::function<void()>;

    // A `loop` of -1 is endless. A call that runs under the same name goes on.
    void DelayedCallByID(std::string_view tweenName, float time, Call callback, int loop = 1);
    void Pause(std::string_view tweenName);
    void Play(std::string_view tweenName);
    void Cancel(std::string_view tweenName);

    void PauseAllDelayedCall();
    void ResumeAllDelayedCall();
    void CancelAllDelayedCall();

    // Calls without a name, targeted at the transform.
    void DelayedCallByTarget(float time, Call callback, int loop = 1);
    void DelayedOneCallByTarget(float time, Call callback) { DelayedCallByTarget(time, std::move(callback)); }
    // The first of the `loop` calls comes at once.
    void TriggerCallRepeatByTarget(float time, Call callback, int loop);

    // Kills every tween that targets the transform, whoever made it.
    void CancelTargetCall();

private:
    std::set<std::string> tweenNameList;
};
