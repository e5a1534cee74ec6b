#include "game/core/ObjPool.h"

#include <span>
#include <unordered_set>
#include <vector>

#include "engine/Scripting.h"
#include "game/core/TextMap.h"

namespace {

class ObjPoolItem {
public:
    explicit ObjPoolItem(Ref<SceneObject> original) : objForCopy(original) {}

    // Oldest first.
    std::span<const Ref<SceneObject>> Queue() const { return std::span(queue).subspan(head); }
    bool Holds(Ref<SceneObject> obj) const { return queued.contains(obj); }

    void Put(Ref<SceneObject> obj) {
        if (queued.contains(obj)) return;
        if (spare.empty()) {
            queued.insert(obj);
            // Room for every entry there is, so that taking them all out later takes no memory either.
            if (const std::size_t entries = queued.size(); spare.capacity() < entries) spare.reserve(2 * entries);
        } else {
            spare.back().value() = obj;
            queued.insert(std::move(spare.back()));
            spare.pop_back();
        }
        queue.push_back(obj);
    }

    Ref<SceneObject> Take() {
        while (head < queue.size()) {
            const Ref<SceneObject> oldest = queue[head++];
            DropTaken();
            if (auto node = queued.extract(oldest)) {
                node.value() = nullptr;
                spare.push_back(std::move(node));
            }
            if (oldest) return oldest;
        }
        if (objForCopy) return objForCopy->Clone();
        Log::Error("no _objForCopy");
        return {};
    }

private:
    // Once half the queue has been taken, that half goes, and its room is kept for the next ones.
    void DropTaken() {
        if (2 * head < queue.size()) return;
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }

    Ref<SceneObject> objForCopy;
    // From `head` on. A vector in place of a deque, which takes and frees memory as its ends move on.
    std::vector<Ref<SceneObject>> queue;
    std::size_t head = 0;
    std::unordered_set<Ref<SceneObject>> queued;
    // The set's entries of objects taken out, kept for the next ones put in, so that a pool in use takes no memory.
    std::vector<std::unordered_set<Ref<SceneObject>>::node_type> spare;
};

TextMap<ObjPoolItem> pools;

ObjPoolItem* FindOrLoad(std::string_view name) {
    if (ObjPoolItem* pool = FindValue(pools, name)) return pool;
    const Ref<SceneObject> original = name.empty() ? nullptr : Templates::Load(name);
    return original ? &pools.emplace(name, original).first->second : nullptr;
}

}  // namespace

Ref<SceneObject> ObjPool::Dequeue(std::string_view name) {
    if (name.empty()) return {};
    if (ObjPoolItem* pool = FindOrLoad(name)) return pool->Take();
    Log::Error("No Dequeue Pool Name");
    return {};
}

void ObjPool::Enqueue(std::string_view name, Ref<SceneObject> obj) {
    if (!obj) return;
    if (!FindOrLoad(name)) return Log::Error("No Enqueue Pool Name");
    obj->SetActive(false);
    // Looked up again: the object's disable steps may have changed the pools.
    if (ObjPoolItem* pool = FindValue(pools, name)) pool->Put(obj);
}

void ObjPool::SetPool(std::string_view name, Ref<SceneObject> objForCopy) {
    pools.insert_or_assign(std::string(name), ObjPoolItem(objForCopy));
}

bool ObjPool::IsExistPool(std::string_view name) {
    return pools.contains(name);
}

bool ObjPool::IsExistInPool(std::string_view name, Ref<SceneObject> obj) {
    const ObjPoolItem* pool = FindValue(pools, name);
    return pool && pool->Holds(obj);
}

int ObjPool::CountInPool(std::string_view name) {
    const ObjPoolItem* pool = FindValue(pools, name);
    return pool ? static_cast<int>(pool->Queue().size()) : -1;
}

void ObjPool::DestroyObjInPool(std::string_view name) {
    const auto found = pools.find(name);
    if (found == pools.end()) return;
    for (const Ref<SceneObject> obj : found->second.Queue()) {
        if (obj) obj->Destroy();
    }
    pools.erase(found);
}

void ObjPool::Clear() {
    pools.clear();
}
