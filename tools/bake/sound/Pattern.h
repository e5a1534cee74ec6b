// The notation of music: note names, chord names, and patterns of them on a grid of sixteenths.
// Pitches are counted in semitones, with middle C (C4) at 60.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/Statement.h"

namespace bake::sound {

constexpr int kStepsPerBar = 16;

int ParseNote(const Statement& statement, const std::string& name);

struct Chord {
    Chord(const Statement& statement, const std::string& name);

    int root;                    // 0 for C to 11 for B
    std::vector<int> intervals;  // above the root: 0, the third, the fifth and perhaps a seventh
};

// What one instrument plays in a section; it repeats until the section ends.
struct Pattern {
    struct Event {
        enum class Kind { Hit, Note, Degree, WholeChord };

        // The pitches that sound over this chord, for an instrument whose roots and chords start at `lowest`.
        std::vector<int> Pitches(const Chord& chord, int lowest) const;

        Kind kind;
        int value = 0;  // the pitch of a note; the number of a degree
        int step = 0, steps = 1;
        float strength = 1;
    };

    // Adds the bars of one line, whose first word is the instrument.
    void Append(const Statement& line);

    std::vector<Event> events;
    int steps = 0;
};

}  // namespace bake::sound
