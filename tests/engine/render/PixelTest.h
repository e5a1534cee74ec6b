// The fixture of tests that look at real pixels, with a tiny atlas of its own.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{1, 1, 1}, black{0, 0, 0};

MATCHER_P(Looks, expected, fmt::format("looks like ({}, {}, {})", expected.r, expected.g, expected.b)) {
    *result_listener << "it is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(expected.r, expected.g, expected.b)) < 0.04f;
}

class PixelTest : public EngineTest {
protected:
    PixelTest();
    ~PixelTest() override;

    // Every sprite's frame is one world unit square, around its pivot:
    //   "white"   plain
    //   "halves"  red on the left, green on the right
    //   "framed"  green, in a red border 0.25 wide
    //   "corner"  white in the upper right quarter alone, the rest trimmed away
    //   "ell"     white but for the upper right quarter
    // Each `copy` is an atlas of its own, which takes up a square of `pageSide` pixels on the sheets.
    const Atlas& TestAtlas(int copy = 0, int pageSide = 256);
    Ref<SpriteRenderer> MakeSprite(std::string_view name, Vector3 position = {}, Color color = white);

    // Draws the scene, for the calls below.
    void Look();
    Color At(float worldX, float worldY) const;
    // Around all that is not black, in world units.
    Bounds Ink() const;

    Ref<SceneObject> camera;  // on a black background
    int drawCalls = 0;

private:
    std::filesystem::path folder;
    Bitmap picture;
};
