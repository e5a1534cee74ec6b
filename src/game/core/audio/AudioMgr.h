// Plays the clips of the resource folder "audio" by name: as one-shots, on named effect sources that can be stopped,
// faded and looped, and on named music sources. Operations on an id that has no source do nothing.
#pragma once

#include <functional>
#include <memory>

#include "game/core/audio/AudioShotClipStu.h"

class SoundClip;
class SoundSource;

class AudioMgr {
public:
    using Call = std::function<void()>;

    // The id of the one music source that the game uses.
    static constexpr const char* bgMusic = "BGMusic";

    static void AudioInit();

    // Whether music and effects may start.
    static bool MusicEnable() { return musicEnable; }
    static void SetMusicEnable(bool value) { musicEnable = value; }
    static bool AudioEnable() { return audioEnable; }
    static void SetAudioEnable(bool value) { audioEnable = value; }

    // ---- One-shots

    static void PlayOneShoot(std::string_view fileName, float vol = 1);
    static void PlayOneShoot(const AudioShotClipStu& clipData) { PlayOneShoot(clipData.assetPath, clipData.volume); }
    // At most one play under `deltaKey` in `deltaTime` unscaled seconds.
    static void PlayOneShoot(std::string_view fileName, float vol, std::string_view deltaKey, float deltaTime);
    // Takes the key's turn, if it is due.
    static bool AudioDeltaTime(std::string_view key, float delta);

    // ---- Named effects

    static void PlayAudioByID(std::string_view id, std::string_view fileName, float vol = 1, bool loop = false);
    static void PauseAudioByID(std::string_view id);
    static void ResumeAudioByID(std::string_view id);
    static void StopAudioByID(std::string_view id);
    static void FadeAudioByID(std::string_view id, float time, float endVol, Call finishCall = {});
    static void RemoveAudioByID(std::string_view id);
    static bool IsPlayingAudioByID(std::string_view id);
    static std::shared_ptr<const SoundClip> GetAudioClipByID(std::string_view id);

    // For the game's pause: the resume continues just what the pause held.
    static void PauseAllAudio();
    static void ResumeAllAudio();
    // One-shots too.
    static void StopAllAudio();

    // ---- Music. With music off it is made ready, so that a later resume starts it.

    static void PlayMusicByID(std::string_view id, std::string_view fileName, float vol = 1, bool loop = true);
    static void PauseMusicByID(std::string_view id);
    static void ResumeMusicByID(std::string_view id);
    static void FadeMusicByID(std::string_view id, float time, float endVol, Call finishCall = {});
    // Of a music source, despite the name: 0 is near, 1 far off.
    static void SetSpatialBlendAudioByID(std::string_view id, float value);
    static std::shared_ptr<const SoundClip> GetMusicClipByID(std::string_view id);
    static void StopAllMusic();

    // Stops every source and takes its clip away.
    static void Clean();

    // Two sources outside the tables, made on first use. One-shots play on the first.
    static Ref<SoundSource> EFAudioSource();
    static Ref<SoundSource> BGAudioSource();

private:
    static inline bool musicEnable = true;
    static inline bool audioEnable = true;
};
