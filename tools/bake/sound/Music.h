// A piece of "music": sections of patterns over chords, played in a stated order as one seamless stereo loop.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Instrument.h"

namespace bake::sound {

class Music {
public:
    Music(const Statement& piece, Instruments band);

    const std::string& Name() const { return name; }
    Channels Render() const;

private:
    struct Section {
        std::vector<Chord> chords;  // one to a bar
        std::map<std::string, Pattern> patterns;

        int Steps() const { return static_cast<int>(chords.size()) * kStepsPerBar; }
    };

    Section ParseSection(const Statement& heading) const;
    const Section& FindSection(const Statement& line, const std::string& section) const;
    Signal RenderTrack(const std::string& instrumentName, const Instrument& instrument) const;

    Instruments instruments;
    std::string name;
    double stepSeconds;
    float swing, level;
    std::map<std::string, Section> sections;
    std::vector<std::string> order;
};

}  // namespace bake::sound
