// A colour that changes from key to key as a fraction goes from 0 to 1.
#pragma once

#include <vector>

#include "engine/base/Math.h"

struct ColorRamp {
    struct Key {
        float at;
        Color color;
    };

    Color At(float fraction) const {
        if (keys.empty()) return {};
        const auto next = std::ranges::upper_bound(keys, fraction, {}, &Key::at);
        if (next == keys.begin()) return next->color;
        const auto previous = next - 1;
        if (next == keys.end()) return previous->color;
        return Lerp(previous->color, next->color, (fraction - previous->at) / (next->at - previous->at));
    }

    std::vector<Key> keys;  // In rising order.
};
