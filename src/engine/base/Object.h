// The base of everything that can be destroyed while others still know of it, and so of all that a Ref can point at.
#pragma once

#include <cstdint>
#include <vector>

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A serial number: never 0 and never reused.
    int Id() const { return objectId; }

private:
    template <class T>
    friend class Ref;

    // The id of the object that lives in each slot, or 0 for a free one. Slot 0 stands for "no object".
    static inline std::vector<int> slotOwners{-1};
    static inline std::vector<std::uint32_t> freeSlots;

    int objectId;
    std::uint32_t objectSlot;
};
