// A thing in the scene: a name, a tag, a layer, an active flag, a transform and components. Most of what it can do
// stands in SceneMember.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class SceneObject final : public SceneMember {
public:
    // A new, active, empty object.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    // A copy of this template or object with its children, active if this one is. Described fields are copied, and
    // those that point inside the original point inside the copy. It keeps its local placement under `parent`.
    Ref<SceneObject> Clone(Ref<Transform> parent = {}) const;

    // Destroys the object and its children at the end of the frame. It may be asked for twice.
    void Destroy();

    // Lets a root object, with whatever is below it then, outlive scene changes.
    void KeepAcrossScenes() { kept = true; }

    // Templates lie outside the scene: they can be read and cloned, and none of their steps ever runs.
    bool IsTemplate() const { return isTemplate; }

    // For the engine; the game makes objects through Create and Clone.
    SceneObject(std::string objectName, bool asTemplate);
    ~SceneObject() override;

    // Every component in order, the transform first.
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }

private:
    friend class SceneMember;
    friend class Scenes;
    friend class TemplateBuilder;
    friend class World;

    Component& Attach(const ComponentType& type);
    SceneObject& CopyTree(Ref<Transform> parent, CloneMap& copies) const;
    Ref<SceneObject> CloneDormant(Ref<Transform> parent) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate;
    bool kept = false;
    bool dying = false;
    std::vector<std::unique_ptr<Component>> components;
};
