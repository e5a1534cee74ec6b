/*
 * Gives each object a fresh id and a slot that holds this id while the object lives; a `Ref` is
 * alive if its slot still holds its id.
 */
#include "engine/base/Object.h"

#include "engine/base/Ref.h"

Object::Object() {
    static int lastId = 0;
    objectId = ++lastId;
    if (freeSlots.empty()) {
        objectSlot = slotOwners.size();
        slotOwners.push_back(objectId);
    } else {
        objectSlot = freeSlots.back();
        freeSlots.pop_back();
        slotOwners[objectSlot] = objectId;
    }
}

Object::~Object() {
    // Slots are reused but ids are not: if object 7 leaves slot 3 and object 9 takes it, a `Ref`
    // to 7 finds 9 there and stays dead.
    slotOwners[objectSlot] = 0;
    freeSlots.push_back(objectSlot);
}

DeadRefError::DeadRefError(bool wasEverSet)
    : std::logic_error(wasEverSet ? "use of a destroyed object" : "use of an empty reference") {}

void DeadRefError::Raise(bool wasEverSet) {
    throw DeadRefError(wasEverSet);
}
