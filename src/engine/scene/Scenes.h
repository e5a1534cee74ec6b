// Changes the scene, and finds things in it.
#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

class Scenes {
public:
    // At the end of the frame, destroys all that is not kept across scenes and makes the objects of "scenes/<name>".
    // The last request of a frame holds. A scene that is missing or broken is reported, and the old one stays.
    static void Load(std::string name);

    // The name of the scene loaded last; empty before the first.
    static const std::string& Current();

    // Calls with the scene's name after each load, once its objects are created, for as long as `owner` lives.
    static void OnLoaded(Ref<Object> owner, std::function<void(const std::string&)> call);

    // These walk the whole scene, kept objects included, in the order in which its objects were made.
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject> object : Objects(inactive)) {
            for (const Ref<T> component : object->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        for (const Ref<SceneObject> object : Objects(inactive)) {
            if (const Ref<T> component = object->GetComponent<T>()) return component;
        }
        return {};
    }
    static Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
    static std::vector<Ref<SceneObject>> Objects(Inactive inactive = Inactive::Skip);

private:
    friend class Engine;
    static void LoadRequested();
    static void Reset();
};
