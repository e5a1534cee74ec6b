/*
 * Moves pictures between PNG files and the packed four-channel buffer, and reads single pixels as
 * colours from 0 to 1.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    // Asking for four channels makes stb expand files that have fewer, so the byte count below
    // always fits the buffer.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, channels), stbi_image_free);
    if (!pixels) return std::nullopt;
    bitmap.bytes.assign(pixels.get(), pixels.get() + bitmap.Offset(0, bitmap.size.y));
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), size.x, size.y, channels, bytes.data(), size.x * channels) != 0;
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at(Offset(x, y));
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}
