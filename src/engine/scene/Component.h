// The base of all behaviour. A component declares the fields that templates may set in a static Describe, overrides
// the steps that it needs, and is made known to templates by REGISTER_COMPONENT in its .cpp file.
#pragma once

#include <concepts>
#include <memory>

#include "engine/resources/Fields.h"
#include "engine/scene/SceneMember.h"
#include "engine/time/Routines.h"

class Component : public SceneMember {
public:
    static void Describe(Fields<Component>&) {}

    bool Enabled() const { return componentEnabled; }
    void SetEnabled(bool enabled);

    // Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return componentRunning; }

    // Destroys this component alone, at the end of the frame.
    void Remove();

    // Runs the routine to its first wait. It ends silently when the object is deactivated or destroyed; on an
    // inactive object it does not start.
    RoutineId StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopRoutine(RoutineId id) { Routines::Stop(id); }
    void StopAllRoutines() { ++routineEpoch; }

    const ComponentType& GetComponentType() const { return *componentType; }

protected:
    // Once, when the object is first active. Of the components that become active together, all are created (parents
    // first, in template order) before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, at the start of a frame, before the first OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    // Only for a component that was created. Everything destroyed along with it can still be used.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

private:
    friend class Routines;
    friend class SceneObject;
    friend class World;
    template <class T>
    friend const ComponentType& ComponentTypeOf();

    // False when T inherits the empty step above. A private override cannot be named here, and so counts too.
    template <class T>
    static constexpr bool HasFrameStep() {
        return !requires {
            { &T::OnFrame } -> std::same_as<void (Component::*)()>;
        };
    }

    const ComponentType* componentType = nullptr;
    int routineEpoch = 0;  // Routines started under an earlier value are stopped.
    int frameListIndex = -1;
    bool componentEnabled = true;
    bool componentCreated = false;
    bool componentRunning = false;
    bool componentStarted = false;
    bool componentRemoved = false;
};

// How the engine makes a component of one class and reaches its fields.
struct ComponentType {
    // The registered class of that name, or null.
    static const ComponentType* Find(std::string_view name);
    static bool Register(const char* name, const ComponentType& type);

    std::unique_ptr<Component> (*make)();
    void (*describe)(Component& component, FieldList& fields);
    bool hasFrameStep;
    std::size_t size;  // Of an object of the class.
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType type{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](Component& component, FieldList& fields) { ListFields(static_cast<T&>(component), fields); },
        Component::HasFrameStep<T>(), sizeof(T)};
    return type;
}

#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered##Class = ComponentType::Register(#Class, ComponentTypeOf<Class>())
