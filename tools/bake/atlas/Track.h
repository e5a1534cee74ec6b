// One line of a motion: the keyed values of one channel of some parts, such as "legs turn -20 20".
#pragma once

#include "bake/Source.h"

namespace bake {

// How a part stands in one frame. Tracks that meet on a part add up, and factors multiply.
struct Pose {
    double x = 0, y = 0, turn = 0, skew = 0;
    double scaleX = 1, scaleY = 1, fade = 1;
    enum class Show { AsDrawn, Yes, No } show = Show::AsDrawn;
};

struct Timing {
    int frames = 1;
    bool loops = false;
};

class Track {
public:
    explicit Track(const Line& line);

    void Apply(Pose& pose, int frame, const Timing& timing) const;

    Place place;
    std::vector<std::string> parts;
    double gain = 1;  // of the departure from rest
    double lag = 0;   // as a share of the clip

private:
    enum class Channel { X, Y, Turn, Skew, Scale, ScaleX, ScaleY, Fade, Show };
    enum class Ease { Smooth, Linear, Step, In, Out };

    struct Key {
        enum class Unit { Spread, Frame, Percent } unit = Unit::Spread;
        double at = 0;
        double value = 0;
    };

    static Key ParseKey(const std::string& word, const Place& place);
    std::vector<Key> PlacedKeys(const Timing& timing) const;
    double ValueAt(int frame, const Timing& timing) const;

    Channel channel = Channel::X;
    Ease ease = Ease::Smooth;
    std::vector<Key> keys;
};

}  // namespace bake
