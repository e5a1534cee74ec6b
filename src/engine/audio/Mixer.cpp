#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/SoundClip.h"

namespace audio {
namespace {

constexpr int kVoiceCount = 64;
constexpr float kMaxVolume = 16;
// What is left at distance 1 of the whole sound, and of its treble.
constexpr float kFarGain = 0.45f;
constexpr float kFarTrebleGain = 0.03f;
// Clips at least this long, in seconds, are held only while they sound.
constexpr float kLongClip = 10;

Mixer* current = nullptr;
VoiceId lastId = 0;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// OpenAL would pan a mono clip, and so play it quieter against the music than it was mixed.
std::vector<int16_t> StereoSamples(const SoundClip& clip) {
    std::vector<int16_t> samples = clip.ReadSamples();
    if (clip.Channels() == 2) return samples;
    std::vector<int16_t> stereo(2 * samples.size());
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = samples[i / 2];
    return stereo;
}

}  // namespace

Mixer* Mixer::Current() {
    return current;
}

Mixer::Mixer() : voices(kVoiceCount) {
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alSourcef(voice.source, AL_MAX_GAIN, kMaxVolume);
        // Straight to the two speakers, with no simulated room or head.
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    alGenFilters(1, &muffler);
    alFilteri(muffler, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    current = this;
}

Mixer::~Mixer() {
    current = nullptr;
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    alDeleteFilters(1, &muffler);
}

VoiceId Mixer::Start(const SoundClip& clip, const VoiceSettings& settings) {
    Voice* voice = Spare();
    if (!voice) return 0;
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, 0);
    ReleaseIdleLongBuffers();
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    voice->id = ++lastId;
    Adjust(voice->id, settings);
    alSourcePlay(voice->source);
    return voice->id;
}

void Mixer::Adjust(VoiceId id, const VoiceSettings& settings) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->loop = settings.loop;
    alSourcei(voice->source, AL_LOOPING, settings.loop);
    alSourcef(voice->source, AL_GAIN, std::max(0.f, settings.volume) * std::pow(kFarGain, settings.distance));
    // A source copies the filter's values, so one filter serves them all.
    alFilterf(muffler, AL_LOWPASS_GAINHF, std::pow(kFarTrebleGain, settings.distance));
    alSourcei(voice->source, AL_DIRECT_FILTER, static_cast<ALint>(muffler));
}

void Mixer::Pause(VoiceId id) {
    if (const Voice* voice = Find(id)) alSourcePause(voice->source);
}

void Mixer::Resume(VoiceId id) {
    // The device may have reached the clip's end just before the pause, and would then start it again.
    if (const Voice* voice = Find(id); voice && StateOf(voice->source) == AL_PAUSED) alSourcePlay(voice->source);
}

void Mixer::Stop(VoiceId id) {
    if (const Voice* voice = Find(id)) alSourceStop(voice->source);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return id != 0 && found != voices.end() ? &*found : nullptr;
}

Mixer::Voice* Mixer::Spare() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices) {
        const ALint state = StateOf(voice.source);
        if (state == AL_INITIAL || state == AL_STOPPED) return &voice;
        if (state == AL_PLAYING && !voice.loop && (!oldest || voice.id < oldest->id)) oldest = &voice;
    }
    return oldest;
}

unsigned Mixer::BufferOf(const SoundClip& clip) {
    if (const auto found = buffers.find(clip.Path()); found != buffers.end()) return found->second.id;
    const std::vector<int16_t> samples = StereoSamples(clip);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip.SampleRate());
    buffers[clip.Path()] = {buffer, clip.Length() >= kLongClip};
    return buffer;
}

// A stopped voice still holds its buffer, so it is asked what it plays.
void Mixer::ReleaseIdleLongBuffers() {
    for (auto entry = buffers.begin(); entry != buffers.end();) {
        const auto heard = [&](const Voice& voice) {
            ALint buffer = 0;
            alGetSourcei(voice.source, AL_BUFFER, &buffer);
            const ALint state = StateOf(voice.source);
            return static_cast<ALuint>(buffer) == entry->second.id && (state == AL_PLAYING || state == AL_PAUSED);
        };
        if (!entry->second.isLong || std::ranges::any_of(voices, heard)) {
            ++entry;
            continue;
        }
        for (const Voice& voice : voices) {
            ALint buffer = 0;
            alGetSourcei(voice.source, AL_BUFFER, &buffer);
            if (static_cast<ALuint>(buffer) == entry->second.id) alSourcei(voice.source, AL_BUFFER, 0);
        }
        alDeleteBuffers(1, &entry->second.id);
        entry = buffers.erase(entry);
    }
}

}  // namespace audio
