// Holds the frame loop to a rate by sleeping, whatever the display's own rate.
#pragma once

#include <chrono>

class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the last one.
    float WaitForFrame(int framesPerSecond);

private:
    using RealClock = std::chrono::steady_clock;

    RealClock::time_point lastFrame = RealClock::now(), due = lastFrame;
};
