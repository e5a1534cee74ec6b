/*
 * Keeps the enabled drawables in one vector where each knows its slot, so enabling and disabling
 * take constant time.
 */
#include "engine/render/Drawable.h"

#include "engine/Scripting.h"

namespace {

std::vector<Drawable*> enabledDrawables;

}  // namespace

const std::vector<Drawable*>& Drawable::All() {
    return enabledDrawables;
}

Drawable::Depth Drawable::GetDepth() const {
    const float z = GetTransform()->Position().z;
    // A NaN would compare as unordered and break the sort, so it counts as 0.
    return {SortOrder(), std::isnan(z) ? 0 : -z, Id()};
}

void Drawable::OnEnable() {
    slot = enabledDrawables.size();
    enabledDrawables.push_back(this);
}

void Drawable::OnDisable() {
    // The last drawable moves into the freed slot, which changes the order of the list.
    enabledDrawables.back()->slot = slot;
    enabledDrawables[slot] = enabledDrawables.back();
    enabledDrawables.pop_back();
}
