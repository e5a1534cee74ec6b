// A baked set of named sprites. Atlases are loaded once and live as long as the process.
#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "engine/render/AtlasPage.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Fields.h"

class Atlas {
public:
    // Reports the miss and returns null when the atlas is missing or broken.
    static const Atlas* Load(std::string_view path);
    static bool Exists(std::string_view path);

    const std::string& Path() const { return path; }
    // In the order of the file.
    const std::vector<const Sprite*>& Sprites() const { return order; }
    // Null when there is none, which is no miss.
    const Sprite* Find(std::string_view name) const;

private:
    explicit Atlas(std::string_view path) : path(path) {}
    void Read();

    std::string path;
    std::deque<AtlasPage> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<const Sprite*> order;
};

// Content writes an atlas as its path, and a sprite as "atlas/path:name". A miss is reported and leaves the field null.
template <>
struct FieldType<const Atlas*> {
    static void Read(const ContentValue& content, const Atlas*& atlas);
};

template <>
struct FieldType<const Sprite*> {
    static void Read(const ContentValue& content, const Sprite*& sprite);
};
