// Owns every scene object and runs the steps of their components. It is the engine's own; the game sees Scenes.
#pragma once

#include <map>
#include <span>

#include "engine/scene/SceneObject.h"

class World {
public:
    // By id, and so in the order of their making.
    static const std::map<int, std::unique_ptr<SceneObject>>& Objects();

    // A new object, inactive in the hierarchy until UpdateActivity.
    static SceneObject& Add(std::string name);

    // Brings the objects and all below them in line with their flags and parents, running the steps that this calls
    // for. Any of those steps may change the flags again.
    static void UpdateActivity(SceneObject& object);
    static void UpdateActivity(std::span<SceneObject* const> roots);

    // Each runs its step only if it is due.
    static void Create(Component& component);
    static void UpdateRunning(Component& component);

    static void DestroyLater(SceneObject& object);
    static void RemoveLater(Component& component);

    static void RunFirstFrameSteps();
    static void RunFrameSteps();
    static void RunDestructions();

    // Destroys, now, every root that `doomed` picks, also those that the destruction steps make.
    static void DestroyRoots(bool (*doomed)(const SceneObject&));
    static void Quit();

private:
    static void Run(Component& component, void (Component::*step)());
    static void MarkActivity(SceneObject& object);
    static void MarkDying(SceneObject& object, std::vector<SceneObject*>& dying);
    static void DestroyNow(const std::vector<Ref<SceneObject>>& roots);
    static void RemoveNow(Component& component);
    static void JoinFrameList(Component& component);
};
