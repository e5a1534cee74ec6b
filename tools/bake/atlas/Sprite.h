// Turns a drawing into pixels: one trimmed sprite for each of its frames.
#pragma once

#include <array>
#include <optional>

#include "bake/atlas/ArtFolder.h"
#include "bake/atlas/Picture.h"

namespace bake {

constexpr int kPixelsPerUnit = 270;
constexpr int kLargestSprite = 2040;

// Both boxes are in pixels from the pivot.
struct Sprite {
    std::string name;
    std::string drawing;
    Picture picture;
    Box box;    // where the picture lies
    Box frame;  // untrimmed; the same for all frames of a clip
    std::optional<std::array<int, 4>> border;
};

std::vector<Sprite> DrawSprites(const Drawing& drawing);

}  // namespace bake
