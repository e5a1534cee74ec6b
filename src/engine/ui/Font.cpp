/*
 * Loads one font face through FreeType and caches the widths and glyph images it yields. Advance
 * and Render make an entry at the first request and keep it even when FreeType fails, so a failure
 * is not tried again. If the font file cannot be opened, the face stays null: Has returns false,
 * Advance 0 and Render an empty glyph.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/base/Faults.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* fontFile = "fonts/text.ttc";
constexpr int margin = 1;  // Clear pixels around a glyph, which keep its neighbours out of smooth sampling.

void Thicken(FT_Library library, FT_Glyph& shape, int quarterPixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // FreeType measures the radius in 64ths of a pixel, so a quarter pixel is 16 and a spread of 6
    // gives 96, or 1.5 pixels.
    FT_Stroker_Set(stroker, quarterPixels * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// White, with the coverage as its alpha.
Bitmap FromCoverage(const FT_Bitmap& coverage) {
    const glm::ivec2 size(coverage.width, coverage.rows);
    Bitmap bitmap(size + 2 * margin, 255);
    for (int y = -margin; y < size.y + margin; ++y) {
        for (int x = -margin; x < size.x + margin; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < size.x && y < size.y;
            // Only the alpha byte is written, as the fill has made the rest white. Rows are pitch
            // bytes apart, which can be more than the width.
            bitmap.bytes[bitmap.Offset(x + margin, y + margin) + 3] =
                inside ? coverage.buffer[y * coverage.pitch + x] : 0;
        }
    }
    return bitmap;
}

}  // namespace

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : library(nullptr, FT_Done_FreeType) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("FreeType could not start");
    // Closing the library also closes its faces, so the face needs no release of its own.
    library.reset(started);
    if (FT_New_Face(started, Resources::File(fontFile).c_str(), 0, &face) != 0) {
        face = nullptr;
        Faults::Missing("font", fontFile);
    }
}

bool Font::Has(char32_t character) const {
    // Index 0 is the font's sign for a missing character.
    return face && FT_Get_Char_Index(face, character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [advance, isNew] = advances.try_emplace(character, 0.0f);
    FT_Fixed units = 0;
    if (isNew && face && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0) {
        // Font units become a share of the em: 1024 of 2048 give 0.5, which holds at any pixel
        // size.
        advance->second = static_cast<float>(units) / face->units_per_EM;
    }
    return advance->second;
}

const Font::Glyph& Font::Render(const GlyphKey& key) {
    const auto [entry, isNew] = glyphs.try_emplace(key);
    Glyph& glyph = entry->second;
    if (!isNew || !face) return glyph;

    FT_Glyph shape = nullptr;
    // The face is shared by all sizes, so the size is set before each load. A width of 0 means the
    // same as the height.
    if (FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0 ||
        FT_Load_Char(face, key.character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return glyph;
    }
    if (key.spread > 0) Thicken(library.get(), shape, key.spread);
    // On success this frees the outline and puts the image in its place; either way one glyph is
    // left to release below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const FT_BitmapGlyphRec& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        glyph.bitmap = FromCoverage(rendered.bitmap);
        // The lower left corner from the baseline: a top of 9 and 12 rows give 9 + 1 - 14 = -4.
        glyph.corner = Vector2(rendered.left - margin, rendered.top + margin - glyph.bitmap.size.y);
    }
    FT_Done_Glyph(shape);
    return glyph;
}
