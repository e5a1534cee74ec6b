// Throws touches, keys and pauses at everything on the screen but the quit button, menus included.
#pragma once

#include <random>

#include "PlayStyle.h"
#include "engine/Scripting.h"

class RandomPlayer : public PlayStyle {
public:
    explicit RandomPlayer(std::uint32_t seed) : random(seed) {}

    void Play(Fingers& fingers) override;
    std::string Doing() const override { return "plays at random"; }

private:
    Vector2 SomewhereToTap();
    static bool NearAQuitButton(Vector2 pixel);

    std::mt19937 random;
    std::array<bool, 4> fingerDown{};
    std::array<Vector2, 4> fingerAt{};
    std::vector<int> keysDown;
};
