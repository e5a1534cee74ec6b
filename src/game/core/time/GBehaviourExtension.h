// Timers that belong to a component and count game time. A timer is one of its owner's routines, so it ends silently
// when the owner's object is deactivated or destroyed, and its calls may capture the owner's `this`.
//
// The first step is taken inside the starting call, and a timer fires at most once a frame. `loop` is the number of
// calls; -1 is endless. Starting an id again does not stop the earlier run: stop it first.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

struct TimeParam {
    int loop = 1;
    bool unScaleTime = false;
    std::function<void()> timeCall;
    std::function<void()> finishCall;
    std::function<void(float)> frameCall;  // Takes the time since the start, or since the last timer call.
    bool triggerWhenStart = false;
};

class GBehaviourExtension {
public:
    using Call = std::function<void()>;

    static constexpr int endless = -1;

    // With `triggerWhenStart` the first of the calls comes at once; an endless timer then fires only once more.
    static void TimeCor(Ref<Component> owner, std::string_view id, float delayTime, Call call, int loop = 1,
                        Call finishCall = {}, bool triggerWhenStart = false, bool unScaleTime = false);
    static void TimeCor(Ref<Component> owner, std::string_view id, float delayTime, TimeParam timeParam);

    // Timers without an id.
    static void TimeCorCall(Ref<Component> owner, float delayTime, Call call, int loop = 1, bool unScaleTime = false);
    static void TimeCorCall(Ref<Component> owner, float delayTime, TimeParam timeParam);

    // Counts unscaled time, and so runs on through the pause.
    static void TimeCorCallAbsolute(Ref<Component> owner, float delayTime, Call call, int loop = 1);

    static void TimeCorStop(Ref<Component> owner, std::string_view id);

    // Stays true for a timer that ended with its object's deactivation, until the id is stopped or used again.
    static bool IsTimeCoring(Ref<Component> owner, std::string_view id);

    // Also stops the owner's other routines.
    static void TimeCorRemoveAndStopAll(Ref<Component> owner);
};
