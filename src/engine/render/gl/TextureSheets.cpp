#include "engine/render/gl/TextureSheets.h"

#include <GLES3/gl3.h>

namespace {

constexpr int firstSheets = 6, furtherSheets = 2;  // 16 MB each
constexpr int framesInAMoment = 300;

}  // namespace

TextureSheets::TextureSheets() {
    Grow();
}

TextureSheets::~TextureSheets() {
    glDeleteTextures(1, &texture);
}

Vector3 TextureSheets::Place(const PixelSource& source) {
    const auto [place, isNew] = places.try_emplace(&source, 0.0f);
    if (isNew && !overflowed) place->second = Upload(source.Pixels());
    return place->second;
}

Vector3 TextureSheets::Upload(const Bitmap& bitmap) {
    if (bitmap.size.x > side || bitmap.size.y > side) return {};  // Growing would not help.
    for (std::size_t layer = 0; layer < sheets.size(); ++layer) {
        stbrp_rect rect{.w = bitmap.size.x, .h = bitmap.size.y};
        if (!stbrp_pack_rects(&sheets[layer].packer, &rect, 1)) continue;
        Bind();
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, rect.x, rect.y, layer, rect.w, rect.h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.bytes.data());
        return Vector3(rect.x, rect.y, layer);
    }
    overflowed = true;
    return {};
}

void TextureSheets::MakeRoom() {
    if (framesSinceCleared < framesInAMoment) return Grow();
    Clear();
}

void TextureSheets::Clear() {
    framesSinceCleared = 0;
    for (Sheet& sheet : sheets) stbrp_init_target(&sheet.packer, side, side, sheet.nodes.data(), side);
    places.clear();
    overflowed = false;
}

void TextureSheets::Grow() {
    sheets.resize(sheets.empty() ? firstSheets : sheets.size() + furtherSheets);
    Clear();

    glDeleteTextures(1, &texture);
    glGenTextures(1, &texture);
    Bind();
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, side, side, sheets.size());
}

void TextureSheets::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
}
