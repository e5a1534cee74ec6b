/*
 * Reads a piece into sections and a playing order, then renders it as a stereo loop. The
 * constructor goes through the lines from top to bottom and fails on unknown names and on patterns
 * that do not fit, so rendering can look things up without checks. Render asks RenderTrack for one
 * mono track per instrument, sets its loudness and place, and feeds shared echo and reverb sends.
 * The tails are folded back onto the start before the mix is measured, scaled, limited and rotated
 * to a quiet starting point.
 */
#include "bake/sound/Music.h"

#include <fmt/format.h>

#include <cmath>
#include <ranges>

namespace bake::sound {
namespace {

constexpr float kMeterWindow = 0.4f;  // seconds
constexpr float kHallSeconds = 1.8f;
constexpr float kEchoFeedback = 0.35f;

// Pitch 69 is the A at 440 Hz, and 12 more doubles it; pitch 60 gives about 261.6.
float Frequency(int pitch) {
    return 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
}

}  // namespace

Music::Music(const Statement& piece, Instruments band) : instruments(std::move(band)), name(piece.Word(1, "the name")) {
    piece.AllowOptions({"tempo", "swing", "level"});
    // A step is a sixteenth, a quarter of a beat: tempo 120 gives 0.125 seconds.
    stepSeconds = 60.0 / piece.Number("tempo", 120, 30, 300) / 4;
    swing = piece.Number("swing", 0, 0, 0.5f);
    level = piece.Number("level", -18, -60, -6);
    for (const Statement& line : piece.children) {
        if (line.words[0] == "section") {
            if (!sections.emplace(line.Word(1, "the name"), ParseSection(line)).second) {
                line.Fail(fmt::format("there already is a section '{}'", line.words[1]));
            }
        } else if (line.words[0] == "play") {
            for (const std::string& section : line.words | std::views::drop(1)) {
                // Lines are read in order, so a section must stand above the play line that names
                // it. Several play lines add to one order.
                FindSection(line, section);
                order.push_back(section);
            }
        } else {
            line.Fail(fmt::format("expected section or play, not '{}'", line.words[0]));
        }
    }
    if (order.empty()) piece.Fail("the piece plays no section");
}

const Music::Section& Music::FindSection(const Statement& line, const std::string& section) const {
    if (!sections.contains(section)) line.Fail(fmt::format("unknown section '{}'", section));
    return sections.at(section);
}

Music::Section Music::ParseSection(const Statement& heading) const {
    heading.AllowOptions({"like"});
    // "like" starts from a copy of an earlier section. Chords in the heading replace the copied
    // ones as a whole; without them the copied chords stay.
    Section section = heading.Has("like") ? FindSection(heading, heading.options.at("like")) : Section();
    if (heading.words.size() > 2) section.chords.clear();
    for (const std::string& chord : heading.words | std::views::drop(2)) section.chords.emplace_back(heading, chord);
    if (section.chords.empty()) heading.Fail("a section needs a chord for each bar");

    for (const Statement& line : heading.children) {
        if (!instruments.contains(line.words[0])) line.Fail(fmt::format("unknown instrument '{}'", line.words[0]));
        // An instrument named here loses its copied pattern, while the others keep theirs. This
        // needs its own loop: several lines of one instrument are joined below, and erasing there
        // would drop the earlier ones.
        section.patterns.erase(line.words[0]);
    }
    for (const Statement& line : heading.children) section.patterns[line.words[0]].Append(line);
    for (const auto& [instrument, pattern] : section.patterns) {
        // Copied patterns are tested too, as the number of bars may have changed. Over two bars,
        // 32 steps, a pattern of 16 fits and one of 24 does not. Append refuses an empty pattern,
        // so this does not divide by zero.
        if (section.Steps() % pattern.steps != 0) {
            heading.Fail(fmt::format("the {} steps of '{}' do not fit the section's {}", pattern.steps, instrument,
                                     section.Steps()));
        }
    }
    return section;
}

Signal Music::RenderTrack(const std::string& instrumentName, const Instrument& instrument) const {
    std::map<std::pair<float, int>, Signal> rendered;
    // A note of the same frequency and length is rendered once and mixed in wherever it recurs.
    // References into a std::map stay valid as it grows.
    const auto note = [&](float frequency, int steps) -> const Signal& {
        Signal& signal = rendered[{frequency, steps}];
        const auto held = static_cast<float>(steps * stepSeconds * instrument.gate);
        if (signal.empty()) signal = Layer::RenderAll(instrument.layers, {.pitch = frequency, .held = held});
        return signal;
    };

    Signal track;
    int sectionStart = 0;
    for (const std::string& sectionName : order) {
        const Section& section = sections.at(sectionName);
        if (const auto found = section.patterns.find(instrumentName); found != section.patterns.end()) {
            const Pattern& pattern = found->second;
            for (int pass = 0; pass < section.Steps(); pass += pattern.steps) {
                for (const Pattern::Event& event : pattern.events) {
                    const int step = pass + event.step;
                    // Swing delays the odd sixteenths by a share of a step: 0.5 at tempo 120 is
                    // 62.5 ms. Sections are whole bars, so `step` is odd on the same beats in
                    // each.
                    const size_t at = ToSamples((sectionStart + step + (step % 2) * double{swing}) * stepSeconds);
                    for (int pitch : event.Pitches(section.chords[step / kStepsPerBar], instrument.lowest)) {
                        // A hit leaves the layers' pitches as the recipe states them. For other
                        // events the note's frequency multiplies them, so a layer's pitch acts as
                        // a ratio there.
                        const float frequency = event.kind == Pattern::Event::Kind::Hit ? 1 : Frequency(pitch);
                        Mix(track, note(frequency, event.steps), at, event.strength);
                    }
                }
            }
        }
        // The position moves on even where this instrument is silent, which keeps the tracks
        // aligned.
        sectionStart += section.Steps();
    }
    return track;
}

Channels Music::Render() const {
    Channels mix(2);
    Signal echoSend, roomSend;
    for (const auto& [instrumentName, instrument] : instruments) {
        const Signal track = RenderTrack(instrumentName, instrument);
        if (track.empty()) continue;
        // A track measured at -14 with a level of -20 is turned down by 6 dB, whatever the
        // recipe's own gains add up to.
        const float gain = FromDecibels(instrument.level - Loudness(track, kMeterWindow));
        // The squares of the two pan gains add up to 2 at each position, so panning keeps the
        // power constant.
        Mix(mix[0], track, 0, gain * std::sqrt(1 - instrument.pan));
        Mix(mix[1], track, 0, gain * std::sqrt(1 + instrument.pan));
        Mix(echoSend, track, 0, gain * instrument.echo);
        Mix(roomSend, track, 0, gain * instrument.room);
    }

    int steps = 0;
    for (const std::string& section : order) steps += sections.at(section).Steps();
    for (int side = 0; side < 2; ++side) {
        // A dotted eighth on the left and a quarter on the right bounce the echoes from ear to ear.
        Mix(mix[side], Echoes(echoSend, static_cast<float>((3 + side) * stepSeconds), kEchoFeedback));
        // The right side's delays are 30 samples longer, so the two reverbs differ and sound wide.
        Mix(mix[side], Reverberation(roomSend, kHallSeconds, 30 * side));
        // What rings past the end is added to the beginning, as it would sound on the next time
        // round. It also gives both sides the same length, which StartAtSilence relies on.
        Fold(mix[side], ToSamples(steps * stepSeconds));
    }

    // One gain, taken from the louder side, keeps the stereo balance. RoundPeaks has to follow it,
    // since its knee is an absolute height.
    const float gain = FromDecibels(level - std::max(Loudness(mix[0], kMeterWindow), Loudness(mix[1], kMeterWindow)));
    for (Signal& channel : mix) {
        Scale(channel, gain);
        RoundPeaks(channel);
    }
    StartAtSilence(mix);
    return mix;
}

}  // namespace bake::sound
