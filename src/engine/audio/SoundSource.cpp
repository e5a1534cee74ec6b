/*
 * Keeps the state of one clip by the clock and passes each change on to the mixer as an order, if
 * there is one. The time played is `elapsedBefore` plus, while started, the time since
 * `resumedAt`; whether the clip has ended is worked out from that when asked. One-shots have
 * voices of their own, outside this state, and are kept only so that `Stop` can end them.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundLog.h"
#include "engine/time/Clock.h"

using audio::Mixer;

REGISTER_COMPONENT(SoundSource);

void SoundSource::SetClip(SoundClip::Ptr value) {
    StopClip();
    clip = std::move(value);
}

void SoundSource::SetVolume(float value) {
    settings.volume = std::max(0.f, value);
    ApplySettings();
}

void SoundSource::SetLoop(bool value) {
    // A clip that has ended stays ended, and one that stops looping finishes the pass that it is in.
    if (IsPlaying() || IsPaused()) {
        // With a 4-second clip that has looped for 10 seconds, this leaves 2. If it stayed at 10,
        // turning the loop off would end the clip at once.
        elapsedBefore = std::fmod(Elapsed(), clip->Length());
        resumedAt = Clock::UnscaledTime();
    } else {
        // An ended clip is still in `Started`, so turning the loop on would otherwise make
        // `IsPlaying` true again.
        state = State::Stopped;
    }
    settings.loop = value;
    ApplySettings();
}

void SoundSource::SetSpatialBlend(float value) {
    settings.distance = std::clamp(value, 0.f, 1.f);
    ApplySettings();
}

void SoundSource::Play() {
    if (!clip) return;
    if (IsPaused()) {
        if (Mixer* mixer = Mixer::Current()) mixer->Resume(voice);
    } else {
        StopClip();
        voice = StartVoice(*clip, settings);
    }
    state = State::Started;
    resumedAt = Clock::UnscaledTime();
}

void SoundSource::Pause() {
    if (!IsPlaying()) return;
    // Must come before the state changes, since `Elapsed` counts the running stretch only while
    // started.
    elapsedBefore = Elapsed();
    state = State::Paused;
    if (Mixer* mixer = Mixer::Current()) mixer->Pause(voice);
}

void SoundSource::Stop() {
    StopClip();
    if (Mixer* mixer = Mixer::Current()) {
        for (audio::VoiceId oneShot : oneShots) mixer->Stop(oneShot);
    }
    oneShots.clear();
}

bool SoundSource::IsPlaying() const {
    // `clip` is set whenever the state is `Started`: `Play` refuses to start without one, and
    // `SetClip` stops first.
    return state == State::Started && (settings.loop || Elapsed() < clip->Length());
}

void SoundSource::PlayOnce(const SoundClip::Ptr& once, float volumeScale) {
    if (!once) return;
    // The volume is fixed here, as `ApplySettings` reaches only the clip's own voice.
    const audio::VoiceId started = StartVoice(*once, {settings.volume * volumeScale, settings.distance});
    if (started == 0) return;
    // Drops voices that have gone to other sounds, so the list does not grow with every shot. A
    // nonzero `started` means that there is a mixer to ask.
    std::erase_if(oneShots, [](audio::VoiceId oneShot) { return !Mixer::Current()->Holds(oneShot); });
    oneShots.push_back(started);
}

void SoundSource::StopClip() {
    if (Mixer* mixer = Mixer::Current()) mixer->Stop(voice);
    voice = 0;
    state = State::Stopped;
    elapsedBefore = 0;
}

void SoundSource::ApplySettings() {
    if (Mixer* mixer = Mixer::Current()) mixer->Adjust(voice, settings);
}

double SoundSource::Elapsed() const {
    return elapsedBefore + (state == State::Started ? Clock::UnscaledTime() - resumedAt : 0);
}

audio::VoiceId SoundSource::StartVoice(const SoundClip& started, const audio::VoiceSettings& with) {
    // Recorded before the mixer is looked up, so a start counts even when no voice is had.
    SoundLog::Record(started.Name(), with.volume);
    Mixer* mixer = Mixer::Current();
    return mixer ? mixer->Start(started, with) : 0;
}
