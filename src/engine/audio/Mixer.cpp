/*
 * Plays clips on a fixed pool of OpenAL sources, called voices. Start picks a voice and returns an
 * id by which the other calls reach it; once the voice is reused, the old id finds nothing. Short
 * clips play from whole buffers cached by path, while long ones pass through a small queue that
 * Feed keeps refilling. The public calls on voices take the mutex, as Feed may run on another
 * thread, and the helpers rely on that lock being held.
 */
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
// Both factors are raised to the power of the distance, so treble fades much faster: at 0.5 about
// 0.67 of the sound is left, but only 0.17 of its treble.
constexpr float kFarTrebleGain = 0.03f;
// Clips at least this long, in seconds, are streamed from their files.
constexpr float kLongClip = 10;

Mixer* current = nullptr;
// Raised before use, so the first id is 1 and 0 is free to mean that no voice was given.
VoiceId lastId = 0;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// OpenAL would pan a mono clip, and so play it quieter against the music than it was mixed.
std::vector<int16_t> StereoSamples(const SoundClip& clip, int first, int count) {
    std::vector<int16_t> samples = clip.ReadSamples(first, count);
    if (clip.Channels() == 2) return samples;
    std::vector<int16_t> stereo(2 * samples.size());
    // Writes each mono sample twice: a, b becomes a, a, b, b.
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = samples[i / 2];
    return stereo;
}

void SetSamples(ALuint buffer, const std::vector<int16_t>& samples, int sampleRate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 sampleRate);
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

// Sources go before the buffers, since OpenAL refuses to delete a buffer that is still attached to
// a source.
Mixer::~Mixer() {
    current = nullptr;
    for (const Voice& voice : voices) {
        alDeleteSources(1, &voice.source);
        if (voice.streamBuffers[0] != 0) alDeleteBuffers(kStreamBuffers, voice.streamBuffers.data());
    }
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &muffler);
}

VoiceId Mixer::Start(const SoundClip& clip, const VoiceSettings& settings) {
    const std::scoped_lock lock(mutex);
    Voice* voice = Spare();
    if (!voice) return 0;
    alSourceStop(voice->source);
    // Detaching also empties the queue of an earlier stream, whose buffers can then be filled
    // anew. It requires the source to be stopped first.
    alSourcei(voice->source, AL_BUFFER, 0);
    voice->stream.reset();
    if (clip.Length() >= kLongClip) {
        StartStream(*voice, clip, settings.loop);
    } else {
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    }
    // A fresh id cuts off whoever started the voice's previous sound: their later calls no longer
    // find it.
    voice->id = ++lastId;
    // Applied before playing, so the sound does not begin with the previous clip's volume or
    // filter.
    AdjustVoice(*voice, settings);
    alSourcePlay(voice->source);
    return voice->id;
}

void Mixer::Adjust(VoiceId id, const VoiceSettings& settings) {
    const std::scoped_lock lock(mutex);
    if (Voice* voice = Find(id)) AdjustVoice(*voice, settings);
}

void Mixer::AdjustVoice(Voice& voice, const VoiceSettings& settings) {
    voice.loop = settings.loop;
    // A stream loops by going back to the file's start; looping its queue would repeat the last stretches.
    if (voice.stream) voice.stream->loop = settings.loop;
    alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream);
    // Negative volumes count as silence, and the source's maximum gain caps the result. Volume 1
    // at distance 2 gives 0.45 * 0.45, about 0.2.
    alSourcef(voice.source, AL_GAIN, std::max(0.f, settings.volume) * std::pow(kFarGain, settings.distance));
    // A source copies the filter's values, so one filter serves them all.
    alFilterf(muffler, AL_LOWPASS_GAINHF, std::pow(kFarTrebleGain, settings.distance));
    alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(muffler));
}

void Mixer::Pause(VoiceId id) {
    const std::scoped_lock lock(mutex);
    if (const Voice* voice = Find(id)) alSourcePause(voice->source);
}

void Mixer::Resume(VoiceId id) {
    const std::scoped_lock lock(mutex);
    // The device may have reached the clip's end just before the pause, and would then start it again.
    if (const Voice* voice = Find(id); voice && StateOf(voice->source) == AL_PAUSED) alSourcePlay(voice->source);
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex);
    if (Voice* voice = Find(id)) {
        alSourceStop(voice->source);
        // Without this, the next Feed would take the stopped source for a stream that ran dry and
        // start it again. The id stays valid until the voice is reused.
        voice->stream.reset();
    }
}

bool Mixer::Holds(VoiceId id) {
    const std::scoped_lock lock(mutex);
    return Find(id) != nullptr;
}

void Mixer::Feed() {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) FeedVoice(voice);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    // Id 0 is what Start returns on failure, so it must never match a voice.
    return id != 0 && found != voices.end() ? &*found : nullptr;
}

// Prefers an idle voice. Otherwise it gives up the oldest sound that neither loops nor is paused,
// the one with the lowest id: of 5 and 9, voice 5. If all are looping or paused the result is null
// and the new sound is not played.
Mixer::Voice* Mixer::Spare() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices) {
        const ALint state = StateOf(voice.source);
        // A stream that ran dry before it was fed is still playing.
        const bool waitsForFeed = voice.stream && !voice.stream->ended;
        if ((state == AL_INITIAL || state == AL_STOPPED) && !waitsForFeed) return &voice;
        if (state != AL_PAUSED && !voice.loop && (!oldest || voice.id < oldest->id)) oldest = &voice;
    }
    return oldest;
}

// Decodes a clip on its first use only; the buffer is then kept for the mixer's lifetime.
unsigned Mixer::BufferOf(const SoundClip& clip) {
    if (const auto found = buffers.find(clip.Path()); found != buffers.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    SetSamples(buffer, StereoSamples(clip, 0, clip.FrameCount()), clip.SampleRate());
    buffers[clip.Path()] = buffer;
    return buffer;
}

void Mixer::StartStream(Voice& voice, const SoundClip& clip, bool loop) {
    // A voice gets its stream buffers the first time it streams and keeps them for later streams.
    if (voice.streamBuffers[0] == 0) alGenBuffers(kStreamBuffers, voice.streamBuffers.data());
    voice.stream = Stream{.clip = clip, .loop = loop};
    for (const ALuint buffer : voice.streamBuffers) {
        if (!Fill(*voice.stream, buffer)) break;
        alSourceQueueBuffers(voice.source, 1, &buffer);
    }
}

void Mixer::FeedVoice(Voice& voice) {
    if (!voice.stream) return;
    ALint played = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        // A buffer that gets no more samples stays out of the queue, so an ended stream drains and
        // stops by itself.
        if (Fill(*voice.stream, buffer)) alSourceQueueBuffers(voice.source, 1, &buffer);
    }
    ALint queued = 0;
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    // The source stops when its queue runs dry. Once refilled it must be started again; an ended
    // stream has nothing queued and stays stopped.
    if (queued > 0 && StateOf(voice.source) == AL_STOPPED) alSourcePlay(voice.source);
}

// Loads the next stretch into the buffer and returns false when there is nothing to queue. The
// stretch that reaches the clip's end still returns true; after it a looping stream goes on from
// frame 0, and any other is marked as ended.
bool Mixer::Fill(Stream& stream, ALuint buffer) {
    if (stream.ended) return false;
    const int frames =
        static_cast<int>(kStreamedSeconds / kStreamBuffers * static_cast<float>(stream.clip.SampleRate()));
    const std::vector<int16_t> samples = StereoSamples(stream.clip, stream.nextFrame, frames);
    // Advances by the frames actually read, which may be fewer near the end; the samples are
    // stereo, hence the half.
    stream.nextFrame += static_cast<int>(samples.size() / 2);
    if (stream.nextFrame >= stream.clip.FrameCount()) {
        stream.nextFrame = 0;
        stream.ended = !stream.loop;
    }
    if (samples.empty()) return false;
    SetSamples(buffer, samples, stream.clip.SampleRate());
    return true;
}

}  // namespace audio
