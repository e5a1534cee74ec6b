/*
 * Plays the background music in two fades: a change first takes the current piece down to silence,
 * and only the end of that fade starts the next piece, from volume zero up to its own.
 */
#include "game/levels/RoomMusic.h"

#include "engine/audio/SoundClip.h"
#include "game/core/audio/AudioMgr.h"

namespace {

constexpr float fadeSeconds = 1;

}  // namespace

void RoomMusic::Start(Piece piece) {
    AudioMgr::PlayMusicByID(AudioMgr::bgMusic, piece.clip, 0, true);
    AudioMgr::FadeMusicByID(AudioMgr::bgMusic, fadeSeconds, piece.volume);
}

void RoomMusic::ChangeTo(Piece piece) {
    AudioMgr::FadeMusicByID(AudioMgr::bgMusic, fadeSeconds, 0, [piece] { Start(piece); });
}

bool RoomMusic::IsCurrent(Piece piece) {
    const auto clip = AudioMgr::GetMusicClipByID(AudioMgr::bgMusic);
    return clip && clip->Name() == piece.clip;
}
