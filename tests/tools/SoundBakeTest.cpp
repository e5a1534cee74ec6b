/*
 * Renders short sound sources and checks the samples themselves, or the error that a faulty source
 * gives. Every test goes through Render(), which writes its text as the only source file and asks
 * for one clip by name. Loudness is compared in numbers, and pitch is measured by counting zero
 * crossings, which works because the test instrument is one plain sine. The error tests rely on
 * the exact line breaks of their sources.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "bake/sound/SoundJobs.h"

namespace bake {
namespace {

using namespace sound;

class SoundBakeTest : public testing::Test {
protected:
    ~SoundBakeTest() override { fs::remove_all(content); }

    // Each call overwrites the same file, so a source replaces the one before, and errors always
    // name `test.sound`.
    Channels Render(const std::string& source, const std::string& clip) {
        WriteFile(content / "sound/test.sound", source);
        return RenderClip(content, clip);
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path content = fs::temp_directory_path() / ("scrapheart-sound-" + std::to_string(getpid()));
};

const std::string kBand = "instrument beep gate=1 low=A3\n  sine 1 sustain=1 release=0.002\n";

// The frequency of a pure tone during half a second, from its upward zero crossings.
float FrequencyAt(const Signal& signal, float seconds) {
    // Half a second holds half the crossings of a full one, so the count is doubled: 220 crossings
    // are 440 Hz. Results come in steps of 2 Hz, which the tolerance of 2.5 allows for.
    int crossings = 0;
    for (size_t i = ToSamples(seconds); i < ToSamples(seconds + 0.5f); ++i)
        crossings += signal[i] < 0 && signal[i + 1] >= 0;
    return 2.f * static_cast<float>(crossings);
}

TEST_F(SoundBakeTest, VariantsAreNumberedDifferentRepeatableAndEquallyLoud) {
    const std::string source = "sound \"hit {}\" variants=2 level=-20\n  noise len=0.2 lp=3000>500\n";
    const Channels first = Render(source, "hit 1");
    const Channels second = Render(source, "hit 2");
    EXPECT_EQ(first, Render(source, "hit 1"));
    EXPECT_NE(first, second);
    EXPECT_NEAR(Loudness(first[0]), -20, 0.2);
    EXPECT_NEAR(Loudness(second[0]), -20, 0.2);
    EXPECT_THROW(Render(source, "hit 3"), SourceError);
}

// Numbers are degrees of the section's chord, counted up from its root at or above A3: in Am, 3 is
// C4 and 12 is E5, an octave above the fifth. Section b repeats the line over C, where the named
// notes stay and the degrees become E4 and G5.
TEST_F(SoundBakeTest, MusicPlaysNotesAndChordDegreesInTuneAndInTime) {
    // At this tempo a quarter note lasts a second.
    const Channels music = Render(kBand +
                                      "music tune tempo=60\n"
                                      "  section a Am\n    beep A4:4 C#5 3 12 |\n"
                                      "  section b C like=a\n"
                                      "  play a b\n",
                                  "tune");
    ASSERT_EQ(music.size(), 2u);
    // Two bars of four notes, each a second long.
    EXPECT_EQ(music[0].size(), ToSamples(8));
    // Listens from a quarter to three quarters of each note, away from where one passes into the
    // next.
    float time = 0.25f;
    for (float expected : {440.f, 554.4f, 261.6f, 659.3f, 440.f, 554.4f, 329.6f, 784.f}) {
        EXPECT_NEAR(FrequencyAt(music[0], time), expected, 2.5) << "at " << time << " s";
        time += 1;
    }
}

TEST_F(SoundBakeTest, MistakesNameTheirFileAndLine) {
    const std::string piece = kBand + "music x\n  section a Am\n";
    const std::pair<std::string, std::string> cases[] = {
        {piece + "    beep A4:8 H4\n  play a\n", "test.sound:5: unknown note 'H4'"},
        {piece + "    beep A4:8 A4:7 |\n  play a\n", "test.sound:5: bar 1 has 15 steps"},
        {piece + "    beep A4:5\n  play a\n", "test.sound:4: the 5 steps of 'beep' do not fit"},
        {piece + "    tuba A4:16\n  play a\n", "test.sound:5: unknown instrument 'tuba'"},
        {piece + "    beep A4:16\n  play a b\n", "test.sound:6: unknown section 'b'"},
        {kBand + "music x\n  section a Amm\n", "test.sound:4: unknown chord 'Amm'"},
        {"# note\nsound x\n  sin 440 len=1\n", "test.sound:3: unknown wave 'sin'"},
        {"sound x\n  sine 440 len=1 gian=2\n", "test.sound:2: unknown option 'gian'"},
        {"sound x\n  sine 440>0 len=1\n", "test.sound:2: '440>0' needs numbers above 0"},
        {"sound x\n  sine 440\n", "test.sound:2: len is missing"},
        {"sound x\n  noise len=1\nsound x\n  noise len=1\n", "test.sound:3: 'x' is there twice"},
    };
    for (const auto& [source, message] : cases) {
        try {
            Render(source, "x");
            ADD_FAILURE() << "accepted: " << source;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace bake
