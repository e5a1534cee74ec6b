/*
 * Finds sprites in atlases and groups them into animations by the underscores in their names.
 * LoadRoleAnimaFrame answers from atlasSpriteList when it can; otherwise GroupFrames sorts the
 * atlas's sprites, and only a grouping without errors is cached, so a failed one is tried and
 * reported again on the next call. The separate spriteArray has to be filled through
 * SetSpritesToDic before GetSpriteByName finds anything.
 */
#include "game/core/data/GAtlasSpriteLoad.h"

#include <charconv>

#include "engine/Scripting.h"
#include "engine/render/Atlas.h"
#include "game/core/TextMap.h"

namespace {

using Animations = GAtlasSpriteLoad::Animations;

TextMap<TextMap<Animations>> atlasSpriteList;  // By path, then by prefix.
TextMap<const Sprite*> spriteArray;

// The parts are views into the name, whose text must outlive them. Empty parts are kept: "run__2"
// gives "run", "" and "2".
std::vector<std::string_view> SplitAtUnderscores(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = name.find('_')) != name.npos; name.remove_prefix(end + 1)) {
        parts.push_back(name.substr(0, end));
    }
    parts.push_back(name);
    return parts;
}

// The number must take up the whole text: "07" gives 7, while "", "7b" and a value too large for
// an int throw.
int FrameIndex(std::string_view text, const Sprite& sprite) {
    int index = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), index);
    if (error != std::errc() || end != text.end()) throw ContentError(sprite.Name() + " has no frame number");
    return index;
}

Animations GroupFrames(const GAtlasSpriteLoad::Sprites& sprites, std::string_view prefix) {
    std::map<std::string_view, std::map<int, const Sprite*>> numbered;
    for (const Sprite* sprite : sprites) {
        const auto parts = SplitAtUnderscores(sprite->Name());
        if (parts.size() < 3 || (!prefix.empty() && parts[0] != prefix)) continue;
        // Sorted by number, so frame 10 follows 9 and not 1. A later sprite with the same
        // animation and index replaces the earlier one, even one of another prefix when the prefix
        // is empty.
        numbered[parts[1]][FrameIndex(parts[2], *sprite)] = sprite;
    }

    Animations animations;
    for (const auto& [name, byIndex] : numbered) {
        auto& frames = animations[std::string(name)];
        for (const auto& [index, sprite] : byIndex) {
            // With indices 0, 1 and 3, the 3 meets a size of 2, and frame 2 is reported as the
            // gap.
            if (index != std::ssize(frames)) throw ContentError(fmt::format("{} has no frame {}", name, frames.size()));
            frames.push_back(sprite);
        }
    }
    return animations;
}

}  // namespace

const GAtlasSpriteLoad::Sprites* GAtlasSpriteLoad::LoadAtlasSpriteToDic(std::string_view path) {
    const Atlas* atlas = Atlas::Load(path);
    return atlas && !atlas->Sprites().empty() ? &atlas->Sprites() : nullptr;
}

const Sprite* GAtlasSpriteLoad::LoadAtlasSprite(std::string_view path, std::string_view name) {
    const Atlas* atlas = Atlas::Load(path);
    if (!atlas) return nullptr;
    const Sprite* sprite = atlas->Find(name);
    if (!sprite) Faults::Missing("sprite", fmt::format("{}:{}", path, name));
    return sprite;
}

const Animations* GAtlasSpriteLoad::LoadRoleAnimaFrame(std::string_view path, std::string_view atlasAnimaName) {
    if (const auto* byPrefix = FindValue(atlasSpriteList, path)) {
        if (const Animations* cached = FindValue(*byPrefix, atlasAnimaName)) return cached;
    }
    const Sprites* sprites = LoadAtlasSpriteToDic(path);
    if (!sprites) return nullptr;
    try {
        Animations animations = GroupFrames(*sprites, atlasAnimaName);
        // When no sprite matches the prefix, an empty map is cached and returned, not null.
        return &atlasSpriteList[std::string(path)].emplace(atlasAnimaName, std::move(animations)).first->second;
    } catch (const ContentError& error) {
        Faults::Caught(path, error);
        return nullptr;
    }
}

void GAtlasSpriteLoad::SetSpritesToDic(std::span<const Sprite* const> sprites) {
    // Adds to the table: a known name gets the new sprite, and other names stay.
    for (const Sprite* sprite : sprites) spriteArray[sprite->Name()] = sprite;
}

const Sprite* GAtlasSpriteLoad::GetSpriteByName(std::string_view key) {
    const auto* sprite = FindValue(spriteArray, key);
    return sprite ? *sprite : nullptr;
}
