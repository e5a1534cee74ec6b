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
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &muffler);
}

VoiceId Mixer::Start(const SoundClip& clip, const VoiceSettings& settings) {
    Voice* voice = Spare();
    if (!voice) return 0;
    alSourceStop(voice->source);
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
    if (const auto found = buffers.find(clip.Path()); found != buffers.end()) return found->second;
    const std::vector<int16_t> samples = StereoSamples(clip);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip.SampleRate());
    return buffers[clip.Path()] = buffer;
}

}  // namespace audio
