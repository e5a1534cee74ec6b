// Carries out the timers that GBehaviourExtension offers, and keeps the table of the named ones.
#pragma once

#include "game/core/time/GBehaviourExtension.h"

class TimeCallCoroutine {
public:
    // These take `timer.loop` as it stands, and do not read `triggerWhenStart`.
    static void DelayCallByID(Ref<Component> owner, std::string_view id, float delay, TimeParam timer);
    static void DelayCall(Ref<Component> owner, float delay, TimeParam timer);

    static void CancelDelayCallByID(Ref<Component> owner, std::string_view id);
    static bool IsCoroutinePlaying(Ref<Component> owner, std::string_view id);
    static void RemoveAndStopAllBav(Ref<Component> owner);

    // Forgets the id without stopping its run.
    static void RemoveDelayCallByID(Ref<Component> owner, std::string_view id);

    // The ids that live owners hold. Runs are routines, and count in Routines::Count.
    static int NamedTimerCount();
};
