// One PNG page of an atlas. The file is read only when the page is drawn or a sprite on it is outlined.
#pragma once

#include "engine/render/PixelSource.h"

class AtlasPage : public PixelSource {
public:
    explicit AtlasPage(std::filesystem::path file) : file(std::move(file)) {}

    Bitmap Pixels() const override;
    std::span<const Bounds> Regions() const override { return regions; }
    // Returns the region's number. Sprites with the same rectangle share one.
    int AddRegion(const Bounds& rect);
    bool IsOpaque(glm::ivec2 pixel) const;

private:
    std::filesystem::path file;
    std::vector<Bounds> regions;
    mutable glm::ivec2 maskSize{};
    mutable std::vector<bool> mask;
};
