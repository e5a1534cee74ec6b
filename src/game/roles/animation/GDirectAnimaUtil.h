// Turns directions into direction codes (ConstDefine::DIR_F and the like), and codes into clip names and vectors.
// Front is down the screen.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "game/core/GEnumCollections.h"

class GDirectAnimaUtil {
public:
    // A division of the circle lists these in rising order; each reaches up to the next.
    struct Sector {
        float from;  // Degrees, -180 to 180.
        std::uint8_t code;
    };
    static std::uint8_t CodeAt(float angle, std::span<const Sector> sectors);

    // The code of the direction from `pos` to `target`.
    static std::uint8_t GetTargetDirByPos(RoleDirectionType type, Vector2 pos, Vector2 target);
    static std::uint8_t Get4DirByPos(Vector2 pos, Vector2 target);
    static std::uint8_t GetDirByPos(Vector2 pos, Vector2 target);  // Six ways.
    static std::uint8_t Get8DirByPos(Vector2 pos, Vector2 target);
    static std::uint8_t Get12DirByPos(Vector2 pos, Vector2 target);

    // Such as "WALK_FL"; empty for a pair that has no clip.
    static const std::string& GetAnimaNameByState(RoleState state, std::uint8_t dir);

    // Not normalised. Only the six-way codes have a vector of their own; the rest give (1, 0).
    static Vector2 GetPosByDir(std::uint8_t dir);
};
