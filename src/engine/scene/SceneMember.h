// What a scene object and each of its components, the transform included, can all do: reach the object, its transform
// and its components. `collider->Tag()` and `transform->SetActive(false)` are about the object that they sit on.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class Component;
class SceneObject;
class Transform;
struct ComponentType;

template <class T>
const ComponentType& ComponentTypeOf();

// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

class SceneMember : public Object {
public:
    Ref<SceneObject> GetSceneObject() const { return hostObject; }
    Ref<Transform> GetTransform() const { return hostTransform; }

    const std::string& Name() const;
    void SetName(std::string name);
    const std::string& Tag() const;
    void SetTag(std::string tag);
    int Layer() const;  // 0 to 31.
    void SetLayer(int layer);

    // The names from the root down, for messages.
    std::string Path() const;

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // T is a component class, a base class or an interface. A search of parents or children begins with the object
    // itself, which counts even when inactive; children are searched depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Parents, inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponentOfType(ComponentTypeOf<T>()));
    }

private:
    friend class SceneObject;
    enum class Scope { Self, Parents, Children };

    // Returns true to end the search.
    using Visit = bool (*)(Component& component, void* result);
    bool Search(Scope scope, Inactive inactive, Visit visit, void* result) const;
    Component& AddComponentOfType(const ComponentType& type);

    template <class T, class Candidate = Component>
    Ref<T> First(Scope scope, Inactive inactive) const {
        Ref<T> found;
        const Visit take = [](Candidate& component, void* result) {
            T* match = dynamic_cast<T*>(&component);
            if (match) *static_cast<Ref<T>*>(result) = Ref<T>(match, component);
            return match != nullptr;
        };
        Search(scope, inactive, take, &found);
        return found;
    }

    template <class T, class Candidate = Component>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const Visit add = [](Candidate& component, void* result) {
            T* match = dynamic_cast<T*>(&component);
            if (match) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match, component);
            return false;
        };
        Search(scope, inactive, add, &found);
        return found;
    }

    Ref<SceneObject> hostObject;
    Ref<Transform> hostTransform;
};
