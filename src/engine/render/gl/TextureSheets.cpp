#include "engine/render/gl/TextureSheets.h"

#include <GLES3/gl3.h>

namespace {

// 16 MB each. Only the sprites shown lately take room: the first holds the title, and a fight adds one at a time.
// Growing keeps the old sheets' memory for a while too, which a software renderer counts as the program's own, so
// sheets come one by one.
constexpr int firstSheets = 1, furtherSheets = 1;
constexpr int framesInAMoment = 300;

}  // namespace

TextureSheets::TextureSheets() {
    Grow();
}

TextureSheets::~TextureSheets() {
    glDeleteTextures(1, &texture);
}

Vector3 TextureSheets::Place(Picture picture) {
    constexpr Vector3 notPlaced{0, 0, -1};
    if (overflowed) return Vector3(0);
    auto [entry, isNew] = places.try_emplace(picture.source);
    std::vector<Vector3>& regions = entry->second;
    if (isNew) regions.assign(std::max<std::size_t>(1, picture.source->Regions().size()), notPlaced);
    if (picture.region < 0 || picture.region >= static_cast<int>(regions.size())) return Vector3(0);
    Vector3& place = regions[picture.region];
    if (place.z < 0 && !Upload(*picture.source, picture.region, place)) {
        overflowed = true;
        return Vector3(0);
    }
    return place;
}

Bounds TextureSheets::WithRing(const Bounds& region, glm::ivec2 size) {
    const Bounds whole{{0, 0}, size};
    return {glm::clamp(region.min - 1.0f, whole.min, whole.max), glm::clamp(region.max + 1.0f, whole.min, whole.max)};
}

bool TextureSheets::Upload(const PixelSource& source, int region, Vector3& place) {
    // A source of one region, such as a glyph, is decoded for the moment only.
    std::optional<Bitmap> whole;
    if (source.Regions().empty()) whole = source.Pixels();
    const Bitmap& bitmap = whole ? *whole : Decoded(source);
    const Bounds ringed = WithRing(whole ? Bounds{{0, 0}, bitmap.size} : source.Regions()[region], bitmap.size);
    const glm::ivec2 corner = ringed.min;
    const glm::ivec2 size = glm::clamp(glm::ivec2(ringed.max) - corner, 0, side);

    for (std::size_t layer = 0; layer < sheets.size(); ++layer) {
        stbrp_rect rect{.id = 0, .w = size.x, .h = size.y};
        stbrp_pack_rects(&sheets[layer].packer, &rect, 1);
        if (!rect.was_packed) continue;
        Copy(bitmap, corner, rect, static_cast<int>(layer));
        place = Vector3(glm::ivec2(rect.x, rect.y) - corner, layer);
        return true;
    }
    return false;
}

const Bitmap& TextureSheets::Decoded(const PixelSource& source) {
    // The title draws from three pages in its first frame, and a fight seldom meets more new ones at once.
    constexpr std::size_t sourcesKept = 3;
    framesSinceDecoded = 0;
    const auto found = std::ranges::find(decoded, &source, &DecodedSource::source);
    if (found != decoded.end()) {
        if (found != decoded.begin()) {
            DecodedSource moved = std::move(*found);
            decoded.erase(found);
            decoded.push_front(std::move(moved));
        }
        return decoded.front().bitmap;
    }
    // The oldest goes first, so that no more than that many are held at any moment.
    if (decoded.size() == sourcesKept) decoded.pop_back();
    decoded.push_front({&source, source.Pixels()});
    return decoded.front().bitmap;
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

// Decoded pages are let go once nothing new has been shown for a moment.
void TextureSheets::BeginFrame() {
    ++framesSinceCleared;
    if (++framesSinceDecoded > framesInAMoment) decoded.clear();
}
