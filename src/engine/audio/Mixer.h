// The voices of the open audio device. It only follows orders: nothing that the game can observe is read back from it.
// A long clip, such as a piece of music, is not held whole: the voice that plays it is fed from the file a stretch at a
// time, by `Feed`, which may be called from another thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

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
    bool Holds(VoiceId id);

    // Refills what the voices of long clips have played. Must come more often than every `kStreamedSeconds`, or
    // the music pauses until it comes.
    void Feed();
    static constexpr float kStreamedSeconds = 1;

private:
    static constexpr int kStreamBuffers = 4;

    // Where a voice of a long clip is in its file. The clip is a copy, since the caller's may go while it sounds.
    struct Stream {
        SoundClip clip;
        int nextFrame = 0;
        bool loop = false;
        bool ended = false;  // all of it has been queued
    };

    struct Voice {
        unsigned source = 0;
        VoiceId id = 0;
        bool loop = false;
        std::optional<Stream> stream;
        std::array<unsigned, kStreamBuffers> streamBuffers{};  // made when the voice first streams
    };

    Voice* Find(VoiceId id);
    Voice* Spare();
    unsigned BufferOf(const SoundClip& clip);
    void AdjustVoice(Voice& voice, const VoiceSettings& settings);
    void StartStream(Voice& voice, const SoundClip& clip, bool loop);
    void FeedVoice(Voice& voice);
    // False once the whole clip has been queued and it does not loop.
    static bool Fill(Stream& stream, unsigned buffer);

    std::mutex mutex;  // over everything below, since `Feed` may come from another thread
    std::vector<Voice> voices;
    std::map<std::string, unsigned> buffers;  // of the short clips, by path
    unsigned muffler = 0;
};

}  // namespace audio
