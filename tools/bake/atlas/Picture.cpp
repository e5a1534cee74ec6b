/*
 * Keeps rectangles and premultiplied pixels, lends the pixels to cairo for drawing, and encodes
 * them as PNG. Cairo draws straight into the picture's own memory, so nothing is copied back
 * afterwards. For a PNG the pixels are first divided by their alpha, then colour is spread into
 * the transparent ones nearby, and only then are they compressed.
 */
#include "bake/atlas/Picture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

constexpr int kBleedDepth = 3;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Rgba = std::array<uint8_t, 4>;

Surface SurfaceOver(const Picture& picture) {
    // The surface borrows this memory, so the pixels must not be reallocated while cairo still
    // draws on it or reads from it.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                picture.width * 4),
            cairo_surface_destroy};
}

Rgba Straighten(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Divides by alpha, rounding to nearest: a channel of 64 under alpha 128 gives (16320 +
        // 64) / 128 = 128. The limit catches a channel that is larger than its alpha.
        return static_cast<uint8_t>(std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Floods outward from what is visible, a ring at a time.
void Bleed(std::vector<Rgba>& pixels, int width) {
    const int count = static_cast<int>(pixels.size());
    std::vector<char> coloured(count);
    std::vector<int> ring;
    for (int i = 0; i < count; ++i) {
        coloured[i] = pixels[i][3] != 0;
        if (coloured[i]) ring.push_back(i);
    }
    for (int depth = 0; depth < kBleedDepth; ++depth) {
        std::vector<int> next;
        for (const int i : ring) {
            const int x = i % width;
            // The tests on x keep colour from wrapping round to the next row. Above the first row
            // and below the last, the range check below does the same.
            for (const int near : {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, i - width, i + width}) {
                if (near < 0 || near >= count || coloured[near]) continue;
                coloured[near] = true;
                // Alpha stays 0, so the pixel remains invisible and only its colour changes.
                pixels[near] = {pixels[i][0], pixels[i][1], pixels[i][2], 0};
                next.push_back(near);
            }
        }
        ring = std::move(next);
    }
}

}  // namespace

Box Box::Joined(const Box& other) const {
    // An empty box counts for nothing; otherwise its corner at (0, 0) would stretch the result.
    if (Empty() || other.Empty()) return Empty() ? other : *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Box Box::Within(const Box& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    // Boxes that do not meet give a width or height of 0 or less, which Empty() recognises.
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

Box Picture::VisibleBox() const {
    Box box;
    for (int y = 0; y < height; ++y) {
        int left = 0, right = width;
        while (left < right && At(left, y) == 0) ++left;
        while (left < right && At(right - 1, y) == 0) --right;
        if (left < right) box = box.Joined({left, y, right - left, 1});
    }
    return box;
}

Picture Picture::Cut(const Box& box) const {
    Picture cut(box.width, box.height);
    // The box must lie inside the picture and must not be empty, for nothing is checked here.
    for (int y = 0; y < box.height; ++y) std::copy_n(&pixels[(box.y + y) * width + box.x], box.width, &cut.At(0, y));
    return cut;
}

Pen Picture::MakePen() {
    // The cairo context keeps its own reference to the surface, so the temporary one may go at
    // once.
    return {cairo_create(SurfaceOver(*this).get()), cairo_destroy};
}

void Picture::SetAsSource(cairo_t* pen, double x, double y) const {
    cairo_set_source_surface(pen, SurfaceOver(*this).get(), x, y);
}

std::string Picture::Png() const {
    std::vector<Rgba> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straighten);
    Bleed(straight, width);

    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, width, height, 4, straight.data(), width * 4);
    return png;
}

}  // namespace bake
