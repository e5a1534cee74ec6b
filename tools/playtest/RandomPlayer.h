// Plays as the good player does, and every few seconds throws mischief into it: touches anywhere on the screen,
// fingers that land, wander and lift, held keys, a pause, random presses in the pause view and its settings, and
// random presses and drags in the role panel. Whatever it opened it closes again, and the good player plays on. It
// never touches what leaves the run or the program: the title's exit, and the pause view's ways to the title and to
// a new run.
#pragma once

#include <random>

#include "GoodPlayer.h"

class RandomPlayer : public PlayStyle {
public:
    explicit RandomPlayer(std::uint32_t seed) : good(seed), random(seed ^ 0x5eedu) {}

    void Play(Fingers& fingers) override;
    std::string Doing() const override;

private:
    enum class Mischief { None, Touches, Keys, StandStill, Pause, PauseMenu, RolePanel, Closing };

    void Begin();
    void Touches(Fingers& fingers);
    void Keys();
    void Close(Fingers& fingers);
    void LetGoOfAll();
    Vector2 SomewhereToTap();
    static bool NearAButtonThatLeaves(Vector2 pixel);
    static bool AViewIsOpen();

    GoodPlayer good;
    std::mt19937 random;

    Mischief mischief = Mischief::None;
    int framesToMischief = 0;  // While it plays well.
    int framesLeft = 0;        // Of the mischief.
    int framesClosing = 0;

    std::array<bool, 4> fingerDown{};
    std::array<Vector2, 4> fingerAt{};
    std::vector<int> keysDown;
};
