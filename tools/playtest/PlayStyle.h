// A way of playing: once a frame, before the game's step, it looks at the scene and moves the fingers.
#pragma once

#include <string>

class Fingers;

class PlayStyle {
public:
    virtual ~PlayStyle() = default;

    virtual void Play(Fingers& fingers) = 0;

    // What it is about, for a report of where it got stuck.
    virtual std::string Doing() const { return {}; }

    // How often it fired the key items that it wore.
    virtual int KeyItemsFired() const { return 0; }
};
