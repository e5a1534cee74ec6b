/*
 * Builds scene objects and copies whole trees of them. A copy takes two passes: CopyTree makes the
 * objects and components and notes each original with its twin, then CopyFields fills in the
 * fields with that finished map at hand. No step runs until World::UpdateActivity is called on the
 * result, which Create and Clone do last.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

void CopyFields(Component& original, Component& copy, const CloneMap& copies) {
    // The lists are static to reuse their memory, so a field's copy operation must not lead back
    // into this function. Entries are paired by index, which holds because both components are of
    // one class.
    static FieldList from, to;
    from.clear();
    to.clear();
    original.GetComponentType().describe(original, from);
    copy.GetComponentType().describe(copy, to);
    for (std::size_t i = 0; i < from.size(); ++i) to[i].operations->copy(from[i].address, to[i].address, copies);
}

}  // namespace

SceneObject::SceneObject(std::string objectName, bool asTemplate)
    : name(std::move(objectName)), isTemplate(asTemplate) {
    // Attach hands hostObject on to the component, so it is set first. The transform cannot be
    // given itself that way and is filled in afterwards.
    hostObject = this;
    Component& transform = Attach(ComponentTypeOf<Transform>());
    hostTransform = transform.hostTransform = static_cast<Transform*>(&transform);
}

// The transform goes last: the others may still need it.
SceneObject::~SceneObject() {
    while (!components.empty()) components.pop_back();
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = World::Add(std::move(name));
    // Linked before the activity is worked out, so that an object made under an inactive parent
    // stays inactive and runs no step.
    object.hostTransform->Link(parent.Get());
    World::UpdateActivity(object);
    return &object;
}

Ref<SceneObject> SceneObject::Clone(Ref<Transform> parent) const {
    const Ref<SceneObject> clone = CloneDormant(parent);
    World::UpdateActivity(*clone);
    return clone;
}

void SceneObject::Destroy() {
    if (!isTemplate) World::DestroyLater(*this);
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    component.componentType = &type;
    component.hostObject = hostObject;
    component.hostTransform = hostTransform;
    return component;
}

Ref<SceneObject> SceneObject::CloneDormant(Ref<Transform> parent) const {
    CloneMap copies;
    SceneObject& clone = CopyTree({}, copies);
    for (const auto& [original, copy] : copies) {
        // The map also holds the scene objects themselves, which have no described fields; the
        // cast passes over them.
        auto* component = dynamic_cast<Component*>(original);
        if (component) CopyFields(*component, static_cast<Component&>(*copy), copies);
    }
    clone.hostTransform->Link(parent.Get());
    return &clone;
}

SceneObject& SceneObject::CopyTree(Ref<Transform> parent, CloneMap& copies) const {
    SceneObject& copy = World::Add(name);
    copy.tag = tag;
    copy.layer = layer;
    copy.activeSelf = activeSelf;
    copy.hostTransform->Link(parent.Get());
    copies.push_back({hostObject.Get(), &copy});
    copies.push_back({hostTransform.Get(), copy.hostTransform.Get()});
    // The constructor has already given the copy its transform, always the first component, so
    // copying starts at the second.
    for (const auto& component : std::span(components).subspan(1)) {
        Component& twin = copy.Attach(*component->componentType);
        twin.componentEnabled = component->componentEnabled;
        copies.push_back({component.get(), &twin});
    }
    for (const Transform* child : hostTransform->children) child->hostObject->CopyTree(copy.hostTransform, copies);
    return copy;
}
