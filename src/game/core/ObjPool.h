// Queues of inactive clones, by the resource path of their template. The first use of a path loads the template. The
// scene owns the objects; a pool only knows of them.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

class ObjPool {
public:
    // The object queued longest, inactive and as it was left, or else a new clone; empty when there is no template.
    // The caller activates it and sets it up.
    static Ref<SceneObject> Dequeue(std::string_view name);

    // Deactivates the object and queues it, unless it is destroyed or queued already.
    static void Enqueue(std::string_view name, Ref<SceneObject> obj);

    // Makes an empty pool in place of any of that name.
    static void SetPool(std::string_view name, Ref<SceneObject> objForCopy);

    static bool IsExistPool(std::string_view name);
    static bool IsExistInPool(std::string_view name, Ref<SceneObject> obj);
    static int CountInPool(std::string_view name);  // -1 without a pool.

    // Removes the pool and destroys what it had queued.
    static void DestroyObjInPool(std::string_view name);

    // Forgets every pool, and destroys nothing.
    static void Clear();
};
