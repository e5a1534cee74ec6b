// Something whose pixels can be drawn: an atlas page or a glyph. The renderer knows a source by its address, so it
// must last as long as the process.
#pragma once

#include <span>

#include "engine/render/Bitmap.h"

class PixelSource {
public:
    virtual ~PixelSource() = default;
    // Called when the source is first drawn, and again after the renderer has had to forget it.
    virtual Bitmap Pixels() const = 0;
    // The rectangles that are ever drawn, which the renderer stores one by one. None means the whole.
    virtual std::span<const Bounds> Regions() const { return {}; }
};

// One of a source's regions.
struct Picture {
    const PixelSource* source = nullptr;
    int region = 0;
};
