// The one array texture that holds every sprite and glyph in use, so that drawing never has to switch textures. A
// region of a source is put on a sheet when it is first drawn, so a page of a hundred frames costs room for those
// shown.
#pragma once

#include <stb_rect_pack.h>

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/render/PixelSource.h"

class TextureSheets {
public:
    static constexpr int side = 2048;

    TextureSheets();
    ~TextureSheets();
    TextureSheets(const TextureSheets&) = delete;
    TextureSheets& operator=(const TextureSheets&) = delete;

    // What to add to a pixel of the source to find it on the sheets, with the sheet as z. A source that is new is
    // uploaded; without room for it, `Overflowed` turns true.
    Vector3 Place(Picture picture);
    bool Overflowed() const { return overflowed; }
    // Forgets every source; those still in use come back as they are drawn. Only when that was done a moment ago, and
    // so did not help, are sheets added.
    void MakeRoom();
    void BeginFrame();
    void Bind() const;

private:
    struct Sheet {
        stbrp_context packer;
        std::array<stbrp_node, side> nodes;
    };

    // A region takes along the ring of pixels around it, into which smooth sampling reaches.
    static Bounds WithRing(const Bounds& region, glm::ivec2 size);

    bool Upload(const PixelSource& source, int region, Vector3& place);
    const Bitmap& Decoded(const PixelSource& source);
    void Copy(const Bitmap& bitmap, glm::ivec2 from, const stbrp_rect& to, int layer) const;
    void Clear();
    void Grow();

    unsigned texture = 0;
    std::deque<Sheet> sheets;  // A packer points into its own sheet, which therefore must not move.
    std::unordered_map<const PixelSource*, std::vector<Vector3>> places;  // by region; z < 0 is not on a sheet yet

    // The sources decoded last, newest first: the next frames of a clip lie on the page of the last one.
    struct DecodedSource {
        const PixelSource* source;
        Bitmap bitmap;
    };
    std::deque<DecodedSource> decoded;
    bool overflowed = false;
    std::int64_t framesSinceCleared = 0;
    std::int64_t framesSinceDecoded = 0;
};
