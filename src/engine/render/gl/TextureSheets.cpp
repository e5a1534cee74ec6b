#include "engine/render/gl/TextureSheets.h"

#include <GLES3/gl3.h>

namespace {

// 16 MB each. The first ones hold a floor's busiest room, the boss's, so that a floor never grows them: growing keeps
// the old sheets' memory for a while too, which a software renderer counts as the program's own.
constexpr int firstSheets = 10, furtherSheets = 2;
constexpr int framesInAMoment = 300;

}  // namespace

TextureSheets::TextureSheets() {
    Grow();
}

TextureSheets::~TextureSheets() {
    glDeleteTextures(1, &texture);
}

Vector3 TextureSheets::Place(Picture picture) {
    const auto [entry, isNew] = places.try_emplace(picture.source);
    if (isNew && !overflowed) entry->second = Upload(*picture.source);
    return overflowed ? Vector3(0) : entry->second[picture.region];
}

// Regions are packed one by one, since whole pages would leave much of each sheet empty.
std::vector<Vector3> TextureSheets::Upload(const PixelSource& source) {
    const Bitmap bitmap = source.Pixels();
    const Bounds whole{{0, 0}, bitmap.size};
    const std::span<const Bounds> regions = source.Regions().empty() ? std::span(&whole, 1) : source.Regions();

    // Each takes along the ring of pixels around it, into which smooth sampling reaches.
    std::vector<glm::ivec2> corners;
    std::vector<stbrp_rect> waiting;
    for (const Bounds& region : regions) {
        const glm::ivec2 corner = glm::clamp(region.min - 1.0f, whole.min, whole.max);
        const glm::ivec2 end = glm::clamp(region.max + 1.0f, whole.min, whole.max);
        const glm::ivec2 size = glm::clamp(end - corner, 0, side);
        waiting.push_back({.id = static_cast<int>(corners.size()), .w = size.x, .h = size.y});
        corners.push_back(corner);
    }

    std::vector<Vector3> shifts(regions.size());
    for (std::size_t layer = 0; layer < sheets.size() && !waiting.empty(); ++layer) {
        stbrp_pack_rects(&sheets[layer].packer, waiting.data(), static_cast<int>(waiting.size()));
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            Copy(bitmap, corners[rect.id], rect, static_cast<int>(layer));
            shifts[rect.id] = Vector3(glm::ivec2(rect.x, rect.y) - corners[rect.id], layer);
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    overflowed = !waiting.empty();
    return shifts;
}

void TextureSheets::Copy(const Bitmap& bitmap, glm::ivec2 from, const stbrp_rect& to, int layer) const {
    Bind();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.size.x);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, to.x, to.y, layer, to.w, to.h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.bytes.data() + bitmap.Offset(from.x, from.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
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
