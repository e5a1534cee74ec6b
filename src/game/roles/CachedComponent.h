// Companion components that are looked up on first use, added when missing, and remembered.
#pragma once

#include "game/core/GTransformExtensions.h"

template <class Added, class T>
Ref<T> CachedComponentOr(Ref<T>& cache, Ref<SceneMember> object) {
    if (!cache) cache = GTransformExtensions::GetOrAddComponent<T, Added>(object);
    return cache;
}

template <class T>
Ref<T> CachedComponent(Ref<T>& cache, Ref<SceneMember> object) {
    return CachedComponentOr<T>(cache, object);
}

// The same on the object's child of that name, or on the object itself when it has no such child.
template <class T>
Ref<T> CachedComponentOn(std::string_view childName, Ref<T>& cache, Ref<SceneMember> object) {
    if (cache) return cache;
    const Ref<Transform> child = object->GetTransform()->Find(childName);
    return CachedComponent(cache, child ? child : object->GetTransform());
}
