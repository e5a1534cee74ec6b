// One PNG page of an atlas. The file is read only when the page is drawn or a sprite on it is outlined.
#pragma once

#include "engine/render/PixelSource.h"

class AtlasPage : public PixelSource {
public:
    explicit AtlasPage(std::filesystem::path file) : file(std::move(file)) {}

    Bitmap Pixels() const override;
    bool IsOpaque(glm::ivec2 pixel) const;

private:
    std::filesystem::path file;
    mutable glm::ivec2 maskSize{};
    mutable std::vector<bool> mask;
};
