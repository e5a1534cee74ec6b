// A block of pixels as cairo draws them: premultiplied, 0xAARRGGBB, from the top left.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    Box Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box Joined(const Box& other) const;
    Box Within(const Box& other) const;
    bool operator==(const Box&) const = default;
};

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Picture() = default;
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    uint32_t At(int x, int y) const { return pixels[y * width + x]; }
    Box Whole() const { return {0, 0, width, height}; }
    Box VisibleBox() const;
    Picture Cut(const Box& box) const;

    Pen MakePen();
    // Makes this picture the pen's source, with its corner at (x, y). It must outlive the painting.
    void SetAsSource(cairo_t* pen, double x, double y) const;

    // With straight alpha, and colour bled under the transparent edges so that filtering shows no dark fringe.
    std::string Png() const;

    bool operator==(const Picture&) const = default;
};

}  // namespace bake
