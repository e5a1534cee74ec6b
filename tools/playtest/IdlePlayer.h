// Takes the gun from the first room's table, walks into the first fight, and then does nothing at all, but to turn down
// the offer of a revival.
#pragma once

#include "GoodPlayer.h"

class IdlePlayer : public PlayStyle {
public:
    explicit IdlePlayer(std::uint32_t seed) : good(seed) {}

    void Play(Fingers& fingers) override;
    std::string Doing() const override { return idle ? "stands still" : good.Doing(); }

private:
    GoodPlayer good;
    int firstRoom = 0;
    bool idle = false;
};
