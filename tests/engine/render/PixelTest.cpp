/*
 * Gives the drawing tests their atlas, their picture and the conversion between world units and
 * pixels. TestAtlas paints a page into a temporary folder, writes an atlas description beside it
 * and loads that; MakeSprite takes its sprites from copy 0. Look stores the picture and the draw
 * call count, and At and Ink only read what it stored, so it has to come first. The folder lives
 * as long as the fixture.
 */
#include "engine/render/PixelTest.h"

#include <unistd.h>

#include <fstream>

namespace {

constexpr int side = 40;  // of a sprite, in pixels
constexpr int pictureHeight = 480;
// The view is 4 units high, so a unit takes 120 pixels and each of a sprite's 40 pixels is drawn 3
// wide.
constexpr float pixelsPerUnit = pictureHeight / 4.0f;

Color PagePixel(int sprite, int x, int y) {
    const bool middle = x >= 10 && x < 30 && y >= 10 && y < 30;
    // One entry for each picture, in their order on the page. Here y grows downwards, so the last
    // one is transparent where x >= 20 and y < 20, its upper right quarter.
    const Color pictures[] = {white, x < 20 ? red : green, middle ? green : red, white.WithAlpha(x < 20 || y >= 20)};
    return pictures[sprite];
}

}  // namespace

PixelTest::PixelTest()
    : camera(Make(R"({"components": {"Camera": {"background": "#000000"}}})")),
      folder(std::filesystem::temp_directory_path() / fmt::format("scrapheart-atlas-{}", getpid())) {
    std::filesystem::create_directories(folder);
}

PixelTest::~PixelTest() {
    std::filesystem::remove_all(folder);
}

const Atlas& PixelTest::TestAtlas(int copy, int pageSide) {
    const std::string path = folder / std::to_string(copy), pageFile = fmt::format("{}.png", pageSide);
    // The image depends on the page side alone, so copies of one size share the file and it is
    // painted once; the description is written on each call.
    if (!exists(folder / pageFile)) {
        Bitmap page({pageSide, pageSide});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < 4 * side; ++x) {
                const Color color = PagePixel(x / side, x % side, y);
                std::ranges::transform(std::array{color.r, color.g, color.b, color.a}, &page.bytes[page.Offset(x, y)],
                                       [](float channel) { return channel * 255; });
            }
        }
        page.SavePng(folder / pageFile);
    }
    std::ofstream(path + ".atlas") << R"({"pixelsPerUnit": 40, "pages": [")" << pageFile << R"("], "sprites": {
        "white": {"page": 0, "rect": [0,0,40,40], "size": [40,40], "offset": [0,0], "pivot": [20,20]},
        "halves": {"page": 0, "rect": [40,0,40,40], "size": [40,40], "offset": [0,0], "pivot": [20,20]},
        "framed": {"page": 0, "rect": [80,0,40,40], "size": [40,40], "offset": [0,0], "pivot": [20,20],
                   "border": [10,10,10,10]},
        "corner": {"page": 0, "rect": [5,5,20,20], "size": [40,40], "offset": [20,0], "pivot": [20,20]},
        "ell": {"page": 0, "rect": [120,0,40,40], "size": [40,40], "offset": [0,0], "pivot": [20,20]},
        "page": {"page": 0, "size": [40,40], "offset": [0,0], "pivot": [20,20], "rect": [0,0,)"
                                   << pageSide << ',' << pageSide << "]}}}";
    return *Atlas::Load(path);
}

Ref<SpriteRenderer> PixelTest::MakeSprite(std::string_view name, Vector3 position, Color color) {
    const Ref<SpriteRenderer> renderer = MakeWith<SpriteRenderer>();
    renderer->SetSprite(TestAtlas().Find(name));
    renderer->SetColor(color);
    renderer->GetTransform()->SetPosition(position);
    return renderer;
}

void PixelTest::Look() {
    const Window& window = DrawScene(pictureHeight);
    picture = window.ReadPixels();
    drawCalls = window.DrawCalls();
}

Color PixelTest::At(float worldX, float worldY) const {
    // World y points up and picture y down, hence the minus. At(0.25, 0) reads 30 pixels right of
    // the centre.
    const glm::ivec2 pixel(Vector2(picture.size) / 2.0f + Vector2(worldX, -worldY) * pixelsPerUnit);
    return picture.At(pixel.x, pixel.y);
}

Bounds PixelTest::Ink() const {
    // Starts inside out, so that the first inked pixel sets both corners. An all-black picture
    // leaves min at 100 and max at -100.
    Bounds ink{Vector2(100), Vector2(-100)};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).WithAlpha(1) == black) continue;
            const Vector2 point =
                (Vector2(x, y) + 0.5f - Vector2(picture.size) / 2.0f) * Vector2(1, -1) / pixelsPerUnit;
            ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
        }
    }
    return ink;
}
