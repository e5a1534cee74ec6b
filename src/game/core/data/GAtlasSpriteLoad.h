// Sprites and animation frames by atlas path and name. What is missing is reported and comes out as null.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

class Sprite;

class GAtlasSpriteLoad {
public:
    using Sprites = std::vector<const Sprite*>;
    using Animations = std::map<std::string, Sprites, std::less<>>;

    static const Sprites* LoadAtlasSpriteToDic(std::string_view path);
    static const Sprite* LoadAtlasSprite(std::string_view path, std::string_view name);

    // The sprites named <prefix>_<animation>_<index>, by animation and in order; an empty prefix stands for any. The
    // result is shared, and lasts as long as the process. Null when an index is no number or is skipped.
    static const Animations* LoadRoleAnimaFrame(std::string_view path, std::string_view atlasAnimaName);

    // The one table of item icons, which GAtlasSpriteSceneInit fills. Asking for a name that it lacks is no miss.
    static void SetSpritesToDic(std::span<const Sprite* const> sprites);
    static const Sprite* GetSpriteByName(std::string_view key);

    static void SetAtlasSpriteToDic(std::string_view /*path*/, std::span<const Sprite* const> /*sprites*/) {}
};
