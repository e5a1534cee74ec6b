// The game's one typeface. It measures characters without a window, and renders them at the size they are seen at.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/PixelSource.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

class Font {
public:
    // In ems.
    static constexpr float lineHeight = 1.25f;
    static constexpr float baseline = 0.99f;  // below the top of a line

    struct GlyphKey {
        char32_t character;
        int pixelSize;
        int spread;  // How far the strokes are thickened on each side, in quarter pixels.
        auto operator<=>(const GlyphKey&) const = default;
    };

    struct Glyph : PixelSource {
        Bitmap bitmap;
        Vector2 corner{};  // The lower left of the bitmap, in pixels from the pen.

        Bitmap Pixels() const override { return bitmap; }
    };

    static Font& Get();

    bool Has(char32_t character) const;

    // In ems.
    float Advance(char32_t character);
    const Glyph& Render(const GlyphKey& key);

private:
    Font();

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    FT_FaceRec_* face = nullptr;  // The library owns it. Null when the font file is missing.
    std::unordered_map<char32_t, float> advances;
    std::map<GlyphKey, Glyph> glyphs;
};
