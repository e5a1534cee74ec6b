// The one array texture that holds every atlas page and glyph in use, so that drawing never has to switch textures.
#pragma once

#include <stb_rect_pack.h>

#include <deque>
#include <unordered_map>

#include "engine/render/PixelSource.h"

class TextureSheets {
public:
    static constexpr int side = 2048;

    TextureSheets();
    ~TextureSheets();
    TextureSheets(const TextureSheets&) = delete;
    TextureSheets& operator=(const TextureSheets&) = delete;

    // The source's top left pixel and its sheet, uploading it when it is new. Without room, `Overflowed` turns true.
    Vector3 Place(const PixelSource& source);
    bool Overflowed() const { return overflowed; }
    // Forgets every source; those still in use come back as they are drawn. Only when that was done a moment ago, and
    // so did not help, are sheets added.
    void MakeRoom();
    void BeginFrame() { ++framesSinceCleared; }
    void Bind() const;

private:
    struct Sheet {
        stbrp_context packer;
        std::array<stbrp_node, side> nodes;
    };

    Vector3 Upload(const Bitmap& bitmap);
    void Clear();
    void Grow();

    unsigned texture = 0;
    std::deque<Sheet> sheets;  // A packer points into its own sheet, which therefore must not move.
    std::unordered_map<const PixelSource*, Vector3> places;
    bool overflowed = false;
    std::int64_t framesSinceCleared = 0;
};
