// The sound output. While one exists, what sound sources play is heard on it; without one they run silently. The
// speakers get a thread of their own that feeds them the music.
#pragma once

#include <memory>
#include <vector>

namespace audio {
class Mixer;
}

class AudioDevice {
public:
    enum class Output {
        Speakers,  // If they cannot be opened, that is logged and the game stays silent.
        Loopback,  // Time passes for the sounds only in Listen.
    };

    static constexpr int kLoopbackRate = 44100;

    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();

    bool IsOpen() const { return mixer != nullptr; }

    // Mixes the next stretch of a loopback device: left and right samples in turn, full scale at 1.
    std::vector<float> Listen(float seconds);

private:
    struct Connection;

    std::unique_ptr<Connection> connection;
    std::unique_ptr<audio::Mixer> mixer;
};
