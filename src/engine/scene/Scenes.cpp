/*
 * Carries out scene changes and searches the objects of the World. Load merely notes a name;
 * LoadRequested later swaps the scenes, activates the new objects and then tells the listeners.
 * Searches work on a snapshot of the object list, so objects may be added while a caller walks it.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Faults.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

struct LoadListener {
    Ref<Object> owner;
    std::function<void(const std::string&)> call;
};

std::string currentScene;
std::optional<std::string> requestedScene;
std::vector<LoadListener> loadListeners;

void AnnounceLoad() {
    std::erase_if(loadListeners, [](const LoadListener& listener) { return !listener.owner; });
    // Walks a copy, because a listener may itself call OnLoaded; one added that way first hears of
    // the next load.
    for (const LoadListener& listener : std::vector(loadListeners)) {
        try {
            listener.call(currentScene);
        } catch (const std::exception& error) {
            Faults::Caught("listener of scene " + currentScene, error);
        }
    }
}

}  // namespace

void Scenes::Load(std::string name) {
    requestedScene = std::move(name);
}

const std::string& Scenes::Current() {
    return currentScene;
}

void Scenes::OnLoaded(Ref<Object> owner, std::function<void(const std::string&)> call) {
    loadListeners.push_back({owner, std::move(call)});
}

Ref<SceneObject> Scenes::FindObject(std::string_view name, Inactive inactive) {
    for (const Ref<SceneObject> object : Objects(inactive)) {
        if (object->Name() == name) return object;
    }
    return {};
}

std::vector<Ref<SceneObject>> Scenes::Objects(Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& [id, object] : World::Objects()) {
        if (inactive == Inactive::Include || object->ActiveInHierarchy()) found.emplace_back(object.get());
    }
    return found;
}

void Scenes::LoadRequested() {
    // The request is taken out first, so a Load called by a step or listener during the change
    // stays for the next call.
    const auto name = std::exchange(requestedScene, {});
    const Ref<SceneObject> scene = name ? Templates::Load("scenes/" + *name) : nullptr;
    if (!scene) return;

    World::DestroyRoots([](const SceneObject& root) { return !root.kept; });
    // Set between the two scenes: OnDestroy steps of the old one still read the old name, and
    // OnCreate steps of the new one read the new.
    currentScene = *name;

    // The scene is cloned as one tree, so that its objects can refer to each other; its children become the roots.
    const Ref<SceneObject> holder = scene->CloneDormant({});
    std::vector<SceneObject*> roots;
    for (const Ref<Transform> root : holder->GetTransform()->Children()) {
        // Link alone changes neither local placement nor activity, so no step runs while the tree
        // is taken apart.
        root->Link(nullptr);
        roots.push_back(root->GetSceneObject().Get());
    }
    // The holder has no children left, so it goes alone, and before any step of the new scene
    // could find it.
    holder->Destroy();
    World::RunDestructions();
    World::UpdateActivity(roots);
    AnnounceLoad();
}

void Scenes::Reset() {
    currentScene.clear();
    requestedScene.reset();
    loadListeners.clear();
}
