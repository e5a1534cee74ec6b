// A hash table keyed by text, which can be searched with a string_view and so without allocating.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The value under `key` in any kind of map, or null.
template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
