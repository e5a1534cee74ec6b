#include "engine/scene/World.h"

#include <ranges>

#include "engine/base/Faults.h"
#include "engine/scene/Transform.h"

// Objects and components are freed only between steps, in RunDestructions and DestroyRoots. That is why the lists here
// may hold plain pointers while a step runs.
namespace {

std::map<int, std::unique_ptr<SceneObject>> objects;

// In the order in which they began to run; one that stops leaves a null until the list is closed up.
std::vector<Component*> frameList;

std::vector<Ref<Component>> awaitingFirstFrame;
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

// The components that the activity changes in progress have touched; a nested change works on top of its caller's.
std::vector<Component*> touched;

// Asks for the memory of an object, a line at a time, before it is read. Asking never faults, so the object may even
// have gone.
void Prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t cacheLine = 64;
    if (!object) return;
    const char* start = static_cast<const char*>(object);
    for (std::size_t line = 0; line < bytes; line += cacheLine) __builtin_prefetch(start + line);
}

}  // namespace

const std::map<int, std::unique_ptr<SceneObject>>& World::Objects() {
    return objects;
}

SceneObject& World::Add(std::string name) {
    auto object = std::make_unique<SceneObject>(std::move(name), false);
    const int id = object->Id();
    return *objects.emplace_hint(objects.end(), id, std::move(object))->second;
}

void World::UpdateActivity(SceneObject& object) {
    UpdateActivity(std::array{&object});
}

void World::UpdateActivity(std::span<SceneObject* const> roots) {
    const std::size_t first = touched.size();
    for (SceneObject* root : roots) MarkActivity(*root);
    const std::size_t end = touched.size();
    for (std::size_t i = first; i < end; ++i) Create(*touched[i]);
    for (std::size_t i = first; i < end; ++i) UpdateRunning(*touched[i]);
    touched.resize(first);
}

void World::MarkActivity(SceneObject& object) {
    const Transform& transform = *object.GetTransform();
    const bool active = object.activeSelf && !object.isTemplate && !object.dying &&
                        (!transform.parent || transform.parent->ActiveInHierarchy());
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    for (const auto& component : object.components) {
        if (!active) component->StopAllRoutines();
        touched.push_back(component.get());
    }
    for (const Transform* child : transform.children) MarkActivity(*child->GetSceneObject());
}

void World::Create(Component& component) {
    if (component.componentCreated || !component.ActiveInHierarchy()) return;
    component.componentCreated = true;
    Run(component, &Component::OnCreate);
}

void World::UpdateRunning(Component& component) {
    const bool running = component.componentCreated && component.componentEnabled && !component.componentRemoved &&
                         component.ActiveInHierarchy();
    if (std::exchange(component.componentRunning, running) == running) return;
    if (!running) {
        if (component.frameListIndex >= 0) frameList[std::exchange(component.frameListIndex, -1)] = nullptr;
    } else if (component.componentStarted) {
        JoinFrameList(component);
    } else {
        awaitingFirstFrame.emplace_back(&component);
    }
    Run(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::JoinFrameList(Component& component) {
    if (!component.componentType->hasFrameStep) return;
    component.frameListIndex = static_cast<int>(frameList.size());
    frameList.push_back(&component);
}

void World::RunFirstFrameSteps() {
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Get();
        if (!component || !component->componentRunning || component->componentStarted) continue;
        component->componentStarted = true;
        JoinFrameList(*component);
        Run(*component, &Component::OnFirstFrame);
    }
    awaitingFirstFrame.clear();
}

void World::RunFrameSteps() {
    // Components lie scattered through memory, and a step begins by waiting for its component and that one's
    // transform, so both are asked for some steps ahead: first the start of the component, which tells its class, and
    // once that has come in, the rest of it and its transform. Of a larger component a step seldom reads all; a
    // bullet's, of which there are thousands, is a little smaller than the most asked for.
    constexpr std::size_t startsAhead = 8, restAhead = 4, mostBytesAhead = 1280;
    const auto ahead = [](std::size_t index) { return index < frameList.size() ? frameList[index] : nullptr; };

    // One that joins meanwhile waits for the next frame, so that none steps twice in one.
    for (std::size_t i = 0, count = frameList.size(); i < count; ++i) {
        if (const Component* next = ahead(i + startsAhead)) Prefetch(next, 1);
        if (const Component* next = ahead(i + restAhead)) {
            Prefetch(next, std::min(next->GetComponentType().size, mostBytesAhead));
            Prefetch(next->GetTransform().Get(), sizeof(Transform));
        }
        if (frameList[i]) Run(*frameList[i], &Component::OnFrame);
    }
    if (std::erase(frameList, nullptr) == 0) return;
    for (std::size_t i = 0; i < frameList.size(); ++i) frameList[i]->frameListIndex = static_cast<int>(i);
}

void World::DestroyLater(SceneObject& object) {
    doomedObjects.emplace_back(&object);
}

void World::RemoveLater(Component& component) {
    if (component.GetTransform() == &component) throw std::logic_error("an object cannot lose its transform");
    doomedComponents.emplace_back(&component);
}

void World::RunDestructions() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component> component : std::exchange(doomedComponents, {})) {
            if (component) RemoveNow(*component);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
}

void World::DestroyRoots(bool (*doomed)(const SceneObject&)) {
    do {
        RunDestructions();
        for (const auto& object : std::views::values(objects)) {
            if (!object->GetTransform()->parent && doomed(*object)) DestroyLater(*object);
        }
    } while (!doomedObjects.empty());
}

void World::Quit() {
    std::vector<Component*> created;
    for (const auto& object : std::views::values(objects)) {
        for (const auto& component : object->components) {
            if (component->componentCreated) created.push_back(component.get());
        }
    }
    for (Component* component : created) Run(*component, &Component::OnQuit);
    DestroyRoots([](const SceneObject&) { return true; });
    frameList.clear();
    awaitingFirstFrame.clear();
}

void World::MarkDying(SceneObject& object, std::vector<SceneObject*>& dying) {
    if (std::exchange(object.dying, true)) return;
    dying.push_back(&object);
    for (const Transform* child : object.GetTransform()->children) MarkDying(*child->GetSceneObject(), dying);
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<SceneObject*> dying;
    for (const Ref<SceneObject> root : roots) {
        if (root) MarkDying(*root, dying);
    }
    UpdateActivity(dying);
    for (SceneObject* object : dying) {
        for (std::size_t i = 0; i < object->components.size(); ++i) {
            if (object->components[i]->componentCreated) Run(*object->components[i], &Component::OnDestroy);
        }
    }
    for (SceneObject* object : dying) {
        // What those steps put below a dying object follows it in the next round.
        for (const Transform* child : object->GetTransform()->children) {
            if (!child->GetSceneObject()->dying) DestroyLater(*child->GetSceneObject());
        }
        objects.erase(object->Id());
    }
}

void World::RemoveNow(Component& component) {
    component.componentRemoved = true;
    UpdateRunning(component);
    if (component.componentCreated) Run(component, &Component::OnDestroy);
    auto& siblings = component.GetSceneObject()->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
}

void World::Run(Component& component, void (Component::*step)()) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Faults::Caught(component.Path(), error);
    }
}
