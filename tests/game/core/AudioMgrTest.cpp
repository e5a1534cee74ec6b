/*
 * Checks the rules by which sounds and music are let through, held and continued. Sounds that
 * really start are read from a SoundLog, which must exist before the first play; looping sounds
 * are asked for by their id.
 */
#include "engine/audio/SoundLog.h"
#include "support/GameTest.h"

using AudioMgrTest = GameTest;

TEST_F(AudioMgrTest, ARateLimitLetsOnePlayThroughInItsInterval) {
    const SoundLog heard;
    const auto play = [] { AudioMgr::PlayOneShoot("coinDrop", 1, "key", 0.2f); };
    AudioMgr::SetAudioEnable(false);
    // A play that the switched-off sound swallows must not start the interval, or the next one
    // would be held back too.
    play();
    AudioMgr::SetAudioEnable(true);
    play();
    StepSeconds(0.15f);
    play();
    EXPECT_EQ(heard.Count("coinDrop"), 1);
    StepSeconds(0.1f);
    play();
    EXPECT_EQ(heard.Count("coinDrop"), 2);
}

TEST_F(AudioMgrTest, TheResumeContinuesOnlyWhatThePauseHeldAndOnlyWithSoundOn) {
    for (const char* id : {"looping", "stopped", "paused"}) AudioMgr::PlayAudioByID(id, "fire", 1, true);
    AudioMgr::StopAudioByID("stopped");
    AudioMgr::PauseAudioByID("paused");

    GameMgr::SetGamePause();
    // A second pause must not make the game forget which sounds the first one held.
    GameMgr::SetGamePause();
    EXPECT_FALSE(AudioMgr::IsPlayingAudioByID("looping"));
    GameMgr::SetGameResume();
    EXPECT_TRUE(AudioMgr::IsPlayingAudioByID("looping"));
    EXPECT_FALSE(AudioMgr::IsPlayingAudioByID("stopped"));
    EXPECT_FALSE(AudioMgr::IsPlayingAudioByID("paused"));

    GameMgr::SetGamePause();
    AudioMgr::SetAudioEnable(false);
    GameMgr::SetGameResume();
    EXPECT_FALSE(AudioMgr::IsPlayingAudioByID("looping"));
}

TEST_F(AudioMgrTest, MusicThatWasAskedForWhileOffStartsWhenSwitchedOn) {
    const SoundLog heard;
    AudioMgr::SetMusicEnable(false);
    AudioMgr::PlayMusicByID(AudioMgr::bgMusic, "music_title", 0);
    AudioMgr::FadeMusicByID(AudioMgr::bgMusic, 1, 0, [] { ADD_FAILURE() << "a replaced fade finished"; });
    AudioMgr::FadeMusicByID(AudioMgr::bgMusic, 1, 0.5f);
    StepSeconds(1.1f);
    EXPECT_TRUE(heard.Entries().empty());

    AudioMgr::SetMusicEnable(true);
    AudioMgr::ResumeMusicByID(AudioMgr::bgMusic);
    ASSERT_EQ(heard.Count("music_title"), 1);
    // The fade ran on while the music was off, so the music starts at the fade's end volume.
    EXPECT_FLOAT_EQ(heard.Entries()[0].volume, 0.5f);

    AudioMgr::Clean();
    EXPECT_FALSE(AudioMgr::GetMusicClipByID(AudioMgr::bgMusic));
}
