// The voices of the open audio device. It only follows orders: nothing that the game can observe is read back from it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class SoundClip;

namespace audio {

// Names one playing of a clip. It is never 0 and never reused, so orders for a sound that is over do nothing.
using VoiceId = uint64_t;

struct VoiceSettings {
    float volume = 1;
    float distance = 0;  // 0 at the ear; 1 far off, quiet and muffled
    bool loop = false;
};

class Mixer {
public:
    // Null while no device is open.
    static Mixer* Current();

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // When every voice is busy, the oldest that neither loops nor is paused gives way. 0 if there is none.
    VoiceId Start(const SoundClip& clip, const VoiceSettings& settings);
    void Adjust(VoiceId id, const VoiceSettings& settings);
    void Pause(VoiceId id);
    void Resume(VoiceId id);
    void Stop(VoiceId id);

    // False once the voice has been given to another sound.
    bool Holds(VoiceId id) { return Find(id) != nullptr; }

private:
    struct Voice {
        unsigned source = 0;
        VoiceId id = 0;
        bool loop = false;
    };

    Voice* Find(VoiceId id);
    Voice* Spare();
    unsigned BufferOf(const SoundClip& clip);
    void ReleaseIdleLongBuffers();

    struct Buffer {
        unsigned id = 0;
        bool isLong = false;  // Let go once no voice plays it, since a piece of music holds megabytes.
    };
    std::vector<Voice> voices;
    std::map<std::string, Buffer> buffers;  // by the clip's path
    unsigned muffler = 0;
};

}  // namespace audio
