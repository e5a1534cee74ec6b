/*
 * Keeps name, tag, layer and activity in the host object, so that an object and its components
 * give the same answers. One untyped Search serves the typed lookups of the header, which hand it
 * a visitor. Changes of activity and added components go on to World, which runs the steps that
 * follow from them.
 */
#include "engine/scene/SceneMember.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

const std::string& SceneMember::Name() const {
    return hostObject->name;
}

void SceneMember::SetName(std::string name) {
    hostObject->name = std::move(name);
}

const std::string& SceneMember::Tag() const {
    return hostObject->tag;
}

void SceneMember::SetTag(std::string tag) {
    hostObject->tag = std::move(tag);
}

int SceneMember::Layer() const {
    return hostObject->layer;
}

void SceneMember::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    hostObject->layer = layer;
}

std::string SceneMember::Path() const {
    const Ref<Transform> parent = hostTransform->Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

bool SceneMember::ActiveSelf() const {
    return hostObject->activeSelf;
}

bool SceneMember::ActiveInHierarchy() const {
    return hostObject->activeInHierarchy;
}

void SceneMember::SetActive(bool active) {
    // Under an inactive parent just the flag changes: World finds the state in the hierarchy
    // unaltered and runs no step.
    if (std::exchange(hostObject->activeSelf, active) != active) World::UpdateActivity(*hostObject);
}

bool SceneMember::Search(Scope scope, Inactive inactive, Visit visit, void* result) const {
    for (const auto& component : hostObject->components) {
        if (visit(*component, result)) return true;
    }
    // A template is never active in the hierarchy, so children are judged by their own flag.
    if (scope == Scope::Children) {
        for (const Transform* child : hostTransform->children) {
            const bool counts = inactive == Inactive::Include || child->ActiveSelf();
            // A child that is skipped takes its whole subtree out of the search.
            if (counts && child->Search(scope, inactive, visit, result)) return true;
        }
    } else if (scope == Scope::Parents) {
        for (const Transform* parent = hostTransform->parent; parent; parent = parent->parent) {
            const bool counts = inactive == Inactive::Include || parent->ActiveInHierarchy();
            // The loop does the climbing, so each ancestor is searched with Scope::Self. A skipped
            // ancestor does not end the climb.
            if (counts && parent->Search(Scope::Self, inactive, visit, result)) return true;
        }
    }
    return false;
}

Component& SceneMember::AddComponentOfType(const ComponentType& type) {
    Component& component = hostObject->Attach(type);
    // UpdateRunning enables a component only once it is created, so Create comes first. On an
    // inactive object both do nothing, and a later activation does their work.
    World::Create(component);
    World::UpdateRunning(component);
    return component;
}
