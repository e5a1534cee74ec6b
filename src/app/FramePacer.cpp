#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForFrame(int framesPerSecond) {
    const auto period = RealClock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // A frame that is a little late is made up for, which keeps step with a display of the same rate; a stall is not.
    due = std::max(due + period, RealClock::now() - period);
    std::this_thread::sleep_until(due);
    const RealClock::time_point now = RealClock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}
