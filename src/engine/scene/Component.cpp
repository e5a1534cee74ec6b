/*
 * Passes changes in a component's state on to World, and keeps the table in which component types
 * are found by name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace {

// Filled before main, in whatever order the files start.
auto& RegisteredTypes() {
    // Made on the first call, so it exists whichever file registers first.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    componentEnabled = enabled;
    World::UpdateRunning(*this);
}

void Component::Remove() {
    World::RemoveLater(*this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

bool ComponentType::Register(const char* name, const ComponentType& type) {
    // The first type under a name stays, and a second gets false. Only pointers are stored, so
    // name and type must outlive the table.
    return RegisteredTypes().emplace(name, &type).second;
}
