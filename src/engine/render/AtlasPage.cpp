/*
 * Decodes the page's PNG when asked, numbers its distinct regions, and answers opacity queries
 * from a one-bit mask that the first query builds.
 */
#include "engine/render/AtlasPage.h"

#include "engine/base/Faults.h"

Bitmap AtlasPage::Pixels() const {
    std::optional<Bitmap> bitmap = Bitmap::LoadPng(file);
    if (!bitmap) Faults::Missing("atlas page", file.string());
    // A page that fails to load becomes one transparent pixel, so callers still get a bitmap and
    // no pixel counts as opaque.
    return std::move(bitmap).value_or(Bitmap({1, 1}));
}

int AtlasPage::AddRegion(const Bounds& rect) {
    const auto same = [&](const Bounds& region) { return region.min == rect.min && region.max == rect.max; };
    const std::size_t region = std::ranges::find_if(regions, same) - regions.begin();
    // When nothing matches, the index equals the old size, which is where the new region lands.
    if (region == regions.size()) regions.push_back(rect);
    return static_cast<int>(region);
}

bool AtlasPage::IsOpaque(glm::ivec2 pixel) const {
    constexpr std::uint8_t halfAlpha = 128;
    if (mask.empty()) {
        const Bitmap bitmap = Pixels();
        maskSize = bitmap.size;
        mask.resize(bitmap.bytes.size() / Bitmap::channels);
        const std::uint8_t* alpha = bitmap.bytes.data() + 3;
        for (std::size_t i = 0, count = mask.size(); i < count; ++i) {
            if (alpha[i * Bitmap::channels] >= halfAlpha) mask[i] = true;
        }
    }
    const bool inside = pixel.x >= 0 && pixel.y >= 0 && pixel.x < maskSize.x && pixel.y < maskSize.y;
    // In a mask 10 wide, pixel (3, 2) is bit 23.
    return inside && mask[pixel.y * maskSize.x + pixel.x];
}
