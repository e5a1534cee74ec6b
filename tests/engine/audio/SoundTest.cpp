/*
 * Plays clips through a loopback device and judges what Listen returns, mostly by its RMS level.
 * The sound moves on as Listen renders it, so these tests render and drop some stretches just to
 * reach the moment they measure. The fixture gives each test a source and two clips of its own.
 * Where no loopback is used, a test follows the engine clock, tries a device without drivers or
 * reads the stored samples of the clips.
 */
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLog.h"
#include "engine/audio/SoundSource.h"
#include "support/EngineTest.h"

namespace {

using Samples = std::vector<float>;

class SoundTest : public EngineTest {
protected:
    Ref<SoundSource> source = MakeWith<SoundSource>();
    const SoundClip::Ptr coin = std::make_shared<SoundClip>("audio/coinDrop");
    const SoundClip::Ptr music = std::make_shared<SoundClip>("audio/music_machine");
};

// The RMS of one channel of stereo samples; with `treble`, that of the steps between them.
float Level(const Samples& samples, bool treble = false) {
    double sum = 0;
    for (size_t i = 2; i < samples.size(); i += 2) sum += std::pow(samples[i] - (treble ? samples[i - 2] : 0), 2);
    // Half the values belong to this channel, so the mean divides by size / 2: of 8 values, three
    // are summed and the sum is divided by 4. An empty buffer gives 0 / 0, a NaN that fails
    // EXPECT_LT as well as EXPECT_GT.
    return static_cast<float>(std::sqrt(2 * sum / static_cast<double>(samples.size())));
}

constexpr float kSilence = 1e-4f;

TEST_F(SoundTest, VolumeAboveOneAmplifiesAndOneShotsAddUp) {
    AudioDevice device(AudioDevice::Output::Loopback);
    // All volumes start before any sound is rendered, so equal shots line up sample by sample and
    // three of them give three times the level, not the square root of three.
    const auto heard = [&](std::initializer_list<float> volumes) {
        for (float volume : volumes) source->PlayOnce(coin, volume);
        return Level(device.Listen(0.5f));
    };
    const float plain = heard({1});
    ASSERT_GT(plain, 0.005f);
    EXPECT_NEAR(heard({2.5f}) / plain, 2.5, 0.1);
    EXPECT_NEAR(heard({1, 1, 1}) / plain, 3, 0.1);
}

TEST_F(SoundTest, PauseIsSilentAndPlayContinuesWhereItLeftOff) {
    AudioDevice device(AudioDevice::Output::Loopback);
    source->SetClip(music);
    source->Play();
    device.Listen(0.4f);
    const Samples uninterrupted = device.Listen(0.4f);

    // Playing again has to restart the clip: the pause then falls 0.4 s in, and the resumed
    // stretch covers 0.4 to 0.8 s, the same as uninterrupted.
    source->Play();
    device.Listen(0.4f);
    source->Pause();
    device.Listen(0.05f);
    EXPECT_LT(Level(device.Listen(0.3f)), kSilence);
    source->Play();
    Samples difference = device.Listen(0.4f);
    std::ranges::transform(difference, uninterrupted, difference.begin(), std::minus());
    // Equal waveforms cancel out. A tenth may remain, but music resumed at a shifted position
    // would leave far more.
    EXPECT_LT(Level(difference), 0.1f * Level(uninterrupted));
}

// Music is read from its file as it plays: past what one feed holds, round its loop, and not past its end.
TEST_F(SoundTest, MusicPlaysOnFromItsFileLoopsAndEnds) {
    AudioDevice device(AudioDevice::Output::Loopback);
    source->SetClip(music);
    source->Play();
    // For a clip of 30 s this skips to 27, measures 27 to 29, then passes the end at 30.1 before
    // it expects silence.
    device.Listen(music->Length() - 3);
    EXPECT_GT(Level(device.Listen(2)), 0.005f) << "near its end";
    device.Listen(1.1f);
    EXPECT_LT(Level(device.Listen(0.5f)), kSilence) << "after its end";

    source->SetLoop(true);
    source->Play();
    device.Listen(music->Length() - 1);
    EXPECT_GT(Level(device.Listen(2)), 0.005f) << "round the loop";
    device.Listen(music->Length() - 1);
    EXPECT_GT(Level(device.Listen(2)), 0.005f) << "round the loop again";
}

// Music that was stopped, or gave way to other music, starts again from its file; paused music goes on.
TEST_F(SoundTest, MusicThatWasLetGoPlaysAgainAndPausedMusicIsKept) {
    AudioDevice device(AudioDevice::Output::Loopback);
    const Ref<SoundSource> other = MakeWith<SoundSource>();
    other->SetClip(std::make_shared<SoundClip>("audio/music_title"));
    source->SetClip(music);

    source->Play();
    device.Listen(0.2f);
    source->Pause();
    other->Play();
    other->Stop();
    source->Play();
    EXPECT_GT(Level(device.Listen(0.3f)), 0.005f) << "paused";

    source->Stop();
    other->Play();
    device.Listen(0.1f);
    other->Stop();
    source->Play();
    EXPECT_GT(Level(device.Listen(0.3f)), 0.005f) << "stopped";
}

TEST_F(SoundTest, SpatialBlendMakesMusicQuieterAndDuller) {
    AudioDevice device(AudioDevice::Output::Loopback);
    source->SetClip(music);
    const auto heardAt = [&](float blend) {
        source->Play();
        source->SetSpatialBlend(blend);
        return device.Listen(2);
    };
    const Samples near = heardAt(0);
    const Samples far = heardAt(0.8f);
    const float left = Level(far) / Level(near);
    EXPECT_NEAR(left, 0.5, 0.1);
    // A mere change of volume would scale steps and samples alike, so the steps must shrink
    // further, below 0.8 of the overall ratio, to prove a duller sound.
    EXPECT_LT(Level(far, true) / Level(near, true), 0.8f * left);
}

TEST_F(SoundTest, ALoopOutlastsAFloodOfOneShotsButNotItsSource) {
    AudioDevice device(AudioDevice::Output::Loopback);
    source->SetClip(coin);
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 500; ++i) source->PlayOnce(coin);
    EXPECT_LE(std::ranges::max(device.Listen(1)), 1.001f);
    EXPECT_GT(Level(device.Listen(0.5f)), 0.005f);

    source->PlayOnce(music);
    // The one-shot music would outlast the measured stretch, so silence shows that removal ends
    // one-shots as well as the loop.
    source->Remove();
    StepSeconds(0.1f);
    device.Listen(0.05f);
    EXPECT_LT(Level(device.Listen(0.3f)), kSilence);
}

TEST_F(SoundTest, WithoutADeviceStateFollowsTheUnscaledClock) {
    SoundLog log;
    Clock::SetTimeScale(0);
    source->SetClip(coin);
    source->Play();
    StepSeconds(coin->Length() * 0.6f);
    source->Pause();
    StepSeconds(1);
    EXPECT_TRUE(source->IsPaused());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Twice 0.6 makes 1.2 lengths of playing, which is past the end; the second spent paused does
    // not count. The clip would never end if it followed scaled time, which stands still here.
    StepSeconds(coin->Length() * 0.6f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("coinDrop"), 1);

    source->Pause();
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying() || source->IsPaused()) << "an ended clip stays ended";
    source->Play();
    StepSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(log.Count("coinDrop"), 2);
}

TEST_F(SoundTest, MissingSpeakersCostOneLogLine) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    AudioDevice device;
    source->SetClip(coin);
    source->Play();
    unsetenv("ALSOFT_DRIVERS");
    if (device.IsOpen()) GTEST_SKIP() << "an earlier test of this process has already chosen the sound driver";
    EXPECT_EQ(Logged("No sound device"), 1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, NoBakedClipClicksOrClips) {
    constexpr int kQuiet = INT16_MAX / 100;
    const auto clips = SoundClip::LoadFolder("audio");
    ASSERT_FALSE(clips.empty());
    for (const SoundClip::Ptr& clip : clips) {
        SCOPED_TRACE(clip->Name());
        const std::vector<int16_t> samples = clip->ReadSamples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negation promotes to int, so even -32768 has a magnitude that fits. The limit is about
        // 29490.
        EXPECT_LT(std::max<int>(-lowest, highest), 0.9 * INT16_MAX);
        EXPECT_GT(highest, kQuiet);
        EXPECT_LT(std::abs(samples.front()), kQuiet);
        // A loop ends one sample before its start, which is a step of its ordinary size away.
        EXPECT_LT(std::abs(samples.back()), 4 * kQuiet);
        if (clip->Name().starts_with("music_")) {
            EXPECT_GE(clip->Length(), 30);
        }
    }
}

}  // namespace
