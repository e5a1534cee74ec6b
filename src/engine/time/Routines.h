// Keeps the routines that are waiting and resumes them once a frame. Components use it through StartRoutine.
#pragma once

#include <vector>

#include "engine/time/Routine.h"

class Component;

class Routines {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId id);
    static bool IsRunning(RoutineId id);
    static int Count();

private:
    friend class Engine;
    struct Entry;

    static void Resume();
    static void Reset();

    static bool IsLive(const Entry& entry);
    static Entry* Find(RoutineId id);
    static void RunToNextWait(std::size_t index);

    static std::vector<Entry> entries;
};
