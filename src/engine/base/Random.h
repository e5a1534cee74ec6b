// The one random generator. The same seed gives the same draws with any standard library. Main thread only.
#pragma once

#include <cstdint>
#include <iterator>

class Random {
public:
    static void Seed(std::uint32_t seed);

    // A whole number from `min` up to but not including `end`; `min` when there is none.
    static int Below(int min, int end);

    // A whole number from `min` to `max`, both included.
    static int Int(int min, int max) { return Below(min, max + 1); }

    // A number between the two, which may come in either order.
    static float Float(float min, float max);

    // One element of a list that is not empty.
    template <class List>
    static auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(0, static_cast<int>(std::size(list))));
    }
};
