// The list timer: named calls that belong to scene objects, on one clock that follows the pause but not slow motion.
// Unlike a component's timers they go on while their object is inactive.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/SceneObject.h"

class TimeActionTo {
public:
    static void TimeActionToInit();
    static TimeActionTo* Instance();  // Null before TimeActionToInit.

    void Add(Ref<SceneObject> obj, std::string_view name, float interval, bool loop, std::function<void()> call);
    void Remove(Ref<SceneObject> obj, std::string_view name);

    // Once a frame.
    void Advance();

private:
    struct ActionStr {
        Ref<SceneObject> ins;
        std::string name;
        double clickTime;  // When it is due.
        float time;
        bool loop;
        std::function<void()> call;
        bool destroy = false;
    };

    void Run(ActionStr& action);

    double m_Time = 0;                 // The list's own clock.
    float m_DestroyTime = 0;           // Since finished entries were last purged.
    std::deque<ActionStr> actionStrs;  // A deque, because a running call may add to it.
};

// Each does nothing while there is no list timer.
class TimeActionToExtension {
public:
    static void ToClick(Ref<SceneObject> obj, std::string_view name, float time, std::function<void()> call);
    static void ToClickLoop(Ref<SceneObject> obj, std::string_view name, float time, std::function<void()> call);

    // Ends the object's first call of that name.
    static void RemoveAction(Ref<SceneObject> obj, std::string_view name);
};
