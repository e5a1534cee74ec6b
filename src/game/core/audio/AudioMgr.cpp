/*
 * Plays sound clips by name through sources that are made when first needed. AudioInit fills the
 * clip table and makes the holder object; until then the play calls find no clip or holder and
 * quietly do nothing. Effects and music keep separate tables from id to source, so the same id can
 * stand in both, and playing on an id again reuses its source with the new clip. The two enable
 * flags are asked only when something is about to start, so switching one off does not silence
 * what already sounds.
 */
#include "game/core/audio/AudioMgr.h"

#include "engine/Scripting.h"
#include "engine/audio/SoundSource.h"
#include "game/core/TextMap.h"

namespace {

using Sources = std::map<std::string, Ref<SoundSource>, std::less<>>;

TextMap<SoundClip::Ptr> clipsDic;
TextMap<double> audioTimeDeltaDic;  // When each key last had its turn.

Ref<SoundSource> efAudioSource, bgAudioSource;
Ref<Transform> EFAudioSources;  // The holder of the named sources.
Sources audioDic, musicDic;
// What PauseAllAudio paused, kept until the next ResumeAllAudio. As a set it holds a source once,
// however often the pause is called.
std::set<Ref<SoundSource>> heldByPause;

Ref<SceneObject> MakeKept(const char* name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->KeepAcrossScenes();
    return object;
}

SoundClip::Ptr FindClip(std::string_view name) {
    if (const SoundClip::Ptr* clip = FindValue(clipsDic, name)) return *clip;
    // A missing clip is reported only once the holder exists, that is after AudioInit; an empty
    // name counts as no sound wanted and stays quiet.
    if (EFAudioSources && !name.empty()) Faults::Missing("sound", name);
    return nullptr;
}

Ref<SoundSource> Find(const Sources& sources, std::string_view id) {
    const Ref<SoundSource>* source = FindValue(sources, id);
    return source ? *source : nullptr;
}

// The source of that id, made if need be, ready to play the clip; empty when that cannot be.
Ref<SoundSource> Prepare(Sources& sources, std::string_view id, std::string_view fileName, float vol, bool loop) {
    if (!EFAudioSources) return {};
    // The reference stays valid while the entry is filled, since a std::map does not move its
    // nodes. An entry whose source has gone empty gets a new one in the same place.
    Ref<SoundSource>& source = sources[std::string(id)];
    if (!source) source = SceneObject::Create(std::string(id), EFAudioSources)->AddComponent<SoundSource>();
    const SoundClip::Ptr clip = FindClip(fileName);
    // The source is made before the clip is looked up, so an unknown clip still leaves the id in
    // the table, and a source that was there keeps its old clip, volume and loop.
    if (!clip) return {};
    source->SetLoop(loop);
    source->SetClip(clip);
    source->SetVolume(vol);
    return source;
}

void Fade(Ref<SoundSource> source, float time, float endVol, AudioMgr::Call finishCall) {
    // Without a source finishCall is dropped and never runs, so nothing that must happen should
    // hang on it alone.
    if (!source) return;
    // Ends the earlier fade of this source first; otherwise two tweens would set its volume in
    // turn.
    Tweens::KillTarget(source);
    // Unscaled, since music also changes while the game is paused.
    Tweens::To([=] { return source->Volume(); }, [=](float volume) { source->SetVolume(volume); }, endVol, time)
        .Unscaled()
        .SetTarget(source)
        .OnComplete(std::move(finishCall));
}

void Stop(Ref<SoundSource> source) {
    if (source) source->Stop();
}

void StopAndEmpty(Ref<SoundSource> source) {
    Stop(source);
    if (source) source->SetClip(nullptr);
}

SoundClip::Ptr ClipOf(Ref<SoundSource> source) {
    return source ? source->Clip() : nullptr;
}

}  // namespace

void AudioMgr::AudioInit() {
    // Clips are keyed by bare name, so of two with the same name the later one loaded is kept.
    for (const SoundClip::Ptr& clip : SoundClip::LoadFolder("audio")) clipsDic[clip->Name()] = clip;
    EFAudioSources = MakeKept("EFAudioSources")->GetTransform();
}

void AudioMgr::PlayOneShoot(std::string_view fileName, float vol) {
    if (!audioEnable) return;
    if (const SoundClip::Ptr clip = FindClip(fileName)) EFAudioSource()->PlayOnce(clip, vol);
}

void AudioMgr::PlayOneShoot(std::string_view fileName, float vol, std::string_view deltaKey, float deltaTime) {
    // The flag is tested first, so a key does not use up its turn while effects are off.
    if (audioEnable && AudioDeltaTime(deltaKey, deltaTime)) PlayOneShoot(fileName, vol);
}

bool AudioMgr::AudioDeltaTime(std::string_view key, float delta) {
    const double now = Clock::UnscaledTime();
    // With a delta of 0.5 and a turn taken at 10.0, a call at 10.3 is refused and leaves the
    // stored time alone, and one at 10.5 is granted. A key not seen before gets its turn at once.
    if (const double* last = FindValue(audioTimeDeltaDic, key); last && now - *last < delta) return false;
    audioTimeDeltaDic[std::string(key)] = now;
    return true;
}

void AudioMgr::PlayAudioByID(std::string_view id, std::string_view fileName, float vol, bool loop) {
    if (!audioEnable) return;
    if (const auto source = Prepare(audioDic, id, fileName, vol, loop)) source->Play();
}

void AudioMgr::PauseAudioByID(std::string_view id) {
    if (const auto source = Find(audioDic, id)) source->Pause();
}

void AudioMgr::ResumeAudioByID(std::string_view id) {
    if (const auto source = Find(audioDic, id); source && audioEnable) source->Play();
}

void AudioMgr::StopAudioByID(std::string_view id) {
    Stop(Find(audioDic, id));
}

void AudioMgr::FadeAudioByID(std::string_view id, float time, float endVol, Call finishCall) {
    Fade(Find(audioDic, id), time, endVol, std::move(finishCall));
}

void AudioMgr::RemoveAudioByID(std::string_view id) {
    const auto source = Find(audioDic, id);
    if (!source) return;
    source->Stop();
    source->GetSceneObject()->Destroy();
    // The entry goes as well, so a later play under this id makes a fresh source.
    audioDic.erase(audioDic.find(id));
}

bool AudioMgr::IsPlayingAudioByID(std::string_view id) {
    const auto source = Find(audioDic, id);
    return source && source->IsPlaying();
}

SoundClip::Ptr AudioMgr::GetAudioClipByID(std::string_view id) {
    return ClipOf(Find(audioDic, id));
}

void AudioMgr::PauseAllAudio() {
    for (const auto& [id, source] : audioDic) {
        // Sources that are not playing are passed over, so one that was paused by its id stays
        // paused after ResumeAllAudio. Ids that begin with the music id are left to sound on.
        if (id.starts_with(bgMusic) || !source || !source->IsPlaying()) continue;
        source->Pause();
        heldByPause.insert(source);
    }
}

void AudioMgr::ResumeAllAudio() {
    // The set is emptied before the loop and whatever the flag says: with effects off, the held
    // sources are forgotten and a later call will not start them. IsPaused leaves out those
    // stopped or restarted in the meantime.
    for (const Ref<SoundSource> source : std::exchange(heldByPause, {})) {
        if (audioEnable && source && source->IsPaused()) source->Play();
    }
}

void AudioMgr::StopAllAudio() {
    for (const auto& [id, source] : audioDic) Stop(source);
    // Uses the variable and not EFAudioSource(), which would create the source just to stop it.
    Stop(efAudioSource);
}

void AudioMgr::PlayMusicByID(std::string_view id, std::string_view fileName, float vol, bool loop) {
    // Prepare runs before the flag is tested, unlike in PlayAudioByID, so that the clip is in
    // place for ResumeMusicByID even when music is off.
    if (const auto source = Prepare(musicDic, id, fileName, vol, loop); source && musicEnable) source->Play();
}

void AudioMgr::PauseMusicByID(std::string_view id) {
    if (const auto source = Find(musicDic, id)) source->Pause();
}

void AudioMgr::ResumeMusicByID(std::string_view id) {
    if (const auto source = Find(musicDic, id); source && musicEnable) source->Play();
}

void AudioMgr::FadeMusicByID(std::string_view id, float time, float endVol, Call finishCall) {
    Fade(Find(musicDic, id), time, endVol, std::move(finishCall));
}

void AudioMgr::SetSpatialBlendAudioByID(std::string_view id, float value) {
    if (const auto source = Find(musicDic, id)) source->SetSpatialBlend(value);
}

SoundClip::Ptr AudioMgr::GetMusicClipByID(std::string_view id) {
    return ClipOf(Find(musicDic, id));
}

void AudioMgr::StopAllMusic() {
    Stop(bgAudioSource);
    for (const auto& [id, source] : musicDic) Stop(source);
}

void AudioMgr::Clean() {
    for (const auto& [id, source] : audioDic) StopAndEmpty(source);
    for (const auto& [id, source] : musicDic) StopAndEmpty(source);
    StopAndEmpty(efAudioSource);
}

Ref<SoundSource> AudioMgr::EFAudioSource() {
    // Kept across scenes, so the same source serves until it is gone; the test then makes another.
    if (!efAudioSource) efAudioSource = MakeKept("EFAudioSource")->AddComponent<SoundSource>();
    return efAudioSource;
}

Ref<SoundSource> AudioMgr::BGAudioSource() {
    if (!bgAudioSource) bgAudioSource = MakeKept("BGAudioSource")->AddComponent<SoundSource>();
    return bgAudioSource;
}
