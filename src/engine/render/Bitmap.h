// A picture in memory: rows from the top, four bytes to a pixel, straight alpha.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

struct Bitmap {
    static constexpr int channels = 4;

    glm::ivec2 size{};
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, std::uint8_t fill = 0)
        : size(size), bytes(static_cast<std::size_t>(size.x) * size.y * channels, fill) {}

    static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
    bool SavePng(const std::filesystem::path& file) const;

    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * size.x + x) * channels; }
    Color At(int x, int y) const;
};
