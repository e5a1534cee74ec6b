/*
 * Reads the text notation of notes, chords and patterns, and turns pattern events into pitches.
 * TakeLetter reads the letter and accidental for both ParseNote and the Chord constructor. Append
 * lays the words of a line out on the step grid as events; Pitches later resolves an event against
 * the chord of its bar, so one pattern can follow changing chords.
 */
#include "bake/sound/Pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

namespace bake::sound {
namespace {

constexpr int kOctave = 12;
using Kind = Pattern::Event::Kind;

// Takes a letter and its sharp or flat off the front of `text`; gives the semitones above C.
std::optional<int> TakeLetter(std::string_view& text) {
    // A letter's position is its distance from C: D is at 2, F at 5 and B at 11. With an
    // accidental the result can run from -1 for C flat to 12 for B sharp.
    constexpr std::string_view kKeys = "C D EF G A B";
    const size_t key = text.empty() ? std::string_view::npos : kKeys.find(text.front());
    if (key == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(key) + accidental;
}

// The lowest pitch of this key that is not below `lowest`. For C above 55: (0 - 55) % 12 is -7,
// which becomes 5, giving 60. Adding the octave is needed because % keeps the sign.
int AtOrAbove(int key, int lowest) {
    return lowest + ((key - lowest) % kOctave + kOctave) % kOctave;
}

Pattern::Event ParseEvent(const Statement& line, const std::string& name) {
    if (name == "chord") return {.kind = Kind::WholeChord};
    for (int degree : {1, 3, 5, 7, 8, 10, 12, 15}) {
        if (name == std::to_string(degree)) return {.kind = Kind::Degree, .value = degree};
    }
    return {.kind = Kind::Note, .value = ParseNote(line, name)};
}

}  // namespace

int ParseNote(const Statement& statement, const std::string& name) {
    std::string_view rest = name;
    const auto key = TakeLetter(rest);
    if (!key || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') {
        statement.Fail(fmt::format("unknown note '{}'", name));
    }
    // A4 gives 9 + 12 * 5 = 69. The octave must be one digit from 0 to 8.
    return *key + kOctave * (rest[0] - '0' + 1);
}

Chord::Chord(const Statement& statement, const std::string& name) {
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    std::string_view rest = name;
    const auto key = TakeLetter(rest);
    // What follows the root is the quality, and nothing stands for major: "Bbm7" leaves "m7" with
    // root 10.
    if (!key || !qualities.contains(rest)) statement.Fail(fmt::format("unknown chord '{}'", name));
    root = *key;
    intervals = qualities.at(rest);
}

std::vector<int> Pattern::Event::Pitches(const Chord& chord, int lowest) const {
    if (kind == Kind::Degree) {
        // Odd degrees map to the chord's tones: 1, 3, 5 and 7 give 0 to 3, and 8, 10, 12 and 15
        // repeat them in higher octaves. Degree 10 over C minor from 55 is 60 + 3 + 12 = 75. A
        // triad has no seventh, so 10 semitones stand in.
        const size_t tone = (value - 1) % 7 / 2;
        const int interval = tone < chord.intervals.size() ? chord.intervals[tone] : 10;
        return {AtOrAbove(chord.root, lowest) + interval + (value - 1) / 7 * kOctave};
    }
    // A hit also returns one value, so the caller's loop over pitches plays it once.
    if (kind != Kind::WholeChord) return {value};
    // Keeping every chord inside one octave makes the voices move by small steps.
    std::vector<int> pitches;
    for (int interval : chord.intervals) pitches.push_back(AtOrAbove(chord.root + interval, lowest));
    return pitches;
}

void Pattern::Append(const Statement& line) {
    line.AllowOptions({});
    line.Word(1, "the pattern");
    // `steps` is kept between calls, so a further line of the same instrument goes on where the
    // last one ended.
    int barStart = steps;
    // A stated length holds for the following words of the line: "C4:4 E4 -:8" puts notes at steps
    // 0 and 4, then rests for 8.
    int length = 1;
    for (const std::string& word : line.words | std::views::drop(1)) {
        if (word == "|") {
            // A bar is checked where '|' closes it, so a note cannot be held across a written bar
            // line.
            if (steps - barStart != kStepsPerBar) {
                line.Fail(fmt::format("bar {} has {} steps, not {}", barStart / kStepsPerBar + 1, steps - barStart,
                                      kStepsPerBar));
            }
            barStart = steps;
        } else if (word.find_first_not_of("xo.") == std::string::npos) {
            for (char mark : word) {
                if (mark != '.')
                    events.push_back({.kind = Kind::Hit, .step = steps, .strength = mark == 'x' ? 1 : 0.45f});
                ++steps;
            }
        } else {
            const size_t colon = word.find(':');
            if (colon != std::string::npos) {
                const float stated = line.ToNumber(word.substr(colon + 1));
                // Clamping comes before the cast, which is undefined for a number too large for an
                // int. A length out of range or with a fraction then differs from the stated one
                // and is refused.
                length = static_cast<int>(std::clamp(stated, 1.f, 4.f * kStepsPerBar));
                if (static_cast<float>(length) != stated) line.Fail(fmt::format("'{}' has a bad length", word));
            }
            if (const std::string name = word.substr(0, colon); name != "-") {
                Event& event = events.emplace_back(ParseEvent(line, name));
                event.step = steps;
                event.steps = length;
            }
            steps += length;
        }
    }
    // Music divides by this count and advances by it, so it must not be 0.
    if (steps == 0) line.Fail("the pattern is empty");
}

}  // namespace bake::sound
