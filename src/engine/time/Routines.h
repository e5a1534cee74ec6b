// Keeps the routines that are waiting and resumes them once a frame. Components use it through StartRoutine.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

class Component;
class Transform;

class Routines {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId id);
    static bool IsRunning(RoutineId id);
    static int Count();

    // While held, the routines of the components under `root` (its own too) wait where they are, and their time
    // stands still.
    static void Hold(Ref<Transform> root, bool held);
    static bool IsHeld(Ref<Transform> root);

private:
    friend class Engine;
    friend struct ChildWait;
    struct Entry;

    // Starts a routine of the owner of the routine that runs now, as its child.
    static RoutineId StartChild(Routine routine);

    // The routines phase after the per-frame steps, and those just after the fixed steps and the tweens.
    static void Resume();
    static void ResumeAfterFixedSteps();
    static void ResumeAfterTweens();
    static void ResumeIn(Routine::Phase phase);
    static void Reset();

    static bool IsLive(const Entry& entry);
    static Entry* Find(RoutineId id);
    static RoutineId Launch(Component& owner, Routine routine, RoutineId parent);
    static void RunToNextWait(std::size_t index);
    static bool PolledIn(const Entry& entry, Routine::Phase phase);
    static void Sweep();
    static bool WaitIsOver(Entry& entry);
    static bool UnderHeld(const Entry& entry);

    static std::vector<Entry> entries;
    static std::vector<Ref<Transform>> heldRoots;
    static RoutineId running;
};
