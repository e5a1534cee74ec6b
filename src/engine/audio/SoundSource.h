// Plays one clip under control, and any number of one-shots on top. Whether it is playing follows the unscaled clock
// and never the audio device, so a run is the same with sound and without.
#pragma once

#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

class SoundSource : public Component {
public:
    const SoundClip::Ptr& Clip() const { return clip; }
    // Stops the clip that was playing or paused, also if it is the same one. One-shots go on.
    void SetClip(SoundClip::Ptr value);

    // 1 is the clip as recorded; more amplifies it.
    float Volume() const { return settings.volume; }
    void SetVolume(float value);

    bool Loop() const { return settings.loop; }
    void SetLoop(bool value);

    // From 0, at the ear, to 1, far off: quieter and muffled.
    float SpatialBlend() const { return settings.distance; }
    void SetSpatialBlend(float value);

    // Continues a paused clip; otherwise starts the clip, if there is one, from its beginning.
    void Play();
    // Holds the clip, if it is playing. One-shots go on.
    void Pause();
    // Ends the clip and all one-shots.
    void Stop();

    // Of the clip, not of one-shots.
    bool IsPlaying() const;
    bool IsPaused() const { return state == State::Paused; }

    // Plays a clip to its end over whatever else sounds, at `volumeScale` times the source's present volume.
    void PlayOnce(const SoundClip::Ptr& once, float volumeScale = 1);

private:
    enum class State { Stopped, Started, Paused };

    void OnDestroy() override { Stop(); }

    void StopClip();
    void ApplySettings();
    // Seconds played since the start, without wrapping at a loop's end.
    double Elapsed() const;
    static audio::VoiceId StartVoice(const SoundClip& started, const audio::VoiceSettings& with);

    SoundClip::Ptr clip;
    audio::VoiceSettings settings;
    State state = State::Stopped;
    double resumedAt = 0;
    double elapsedBefore = 0;  // up to resumedAt
    audio::VoiceId voice = 0;
    std::vector<audio::VoiceId> oneShots;
};
