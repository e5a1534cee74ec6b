/*
 * Reads one line of motion into keys, and works out the channel's value at a frame to add to a
 * pose. Keys may have a frame, a percentage or no time; PlacedKeys turns them into times in frames
 * for the clip at hand, so one track serves clips of different lengths. ValueAt then finds the run
 * of keys around the frame and eases between its ends, and Apply weighs the result by the gain.
 */
#include "bake/atlas/Track.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

// In frames. It absorbs rounding, so that a frame lying on a key counts as having reached it.
constexpr double kTolerance = 1e-6;

// The slope at a key between two runs. It is flat at a turning point, so that a curve never overshoots its keys.
double SlopeBetween(double before, double after) {
    // The harmonic mean leans to the gentler side: slopes 2 and 6 give 24 / 8 = 3.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Track::Track(const Line& line) : place(line.place), parts(Split(line.words[0], ",")) {
    static const std::map<std::string, Channel> kChannels = {
        {"x", Channel::X},       {"y", Channel::Y},         {"turn", Channel::Turn},
        {"skew", Channel::Skew}, {"scale", Channel::Scale}, {"sx", Channel::ScaleX},
        {"sy", Channel::ScaleY}, {"fade", Channel::Fade},   {"show", Channel::Show}};
    static const std::map<std::string, Ease> kEases = {
        {"linear", Ease::Linear}, {"step", Ease::Step}, {"in", Ease::In}, {"out", Ease::Out}};

    const auto& words = line.words;
    if (words.size() < 2 || !kChannels.contains(words[1])) {
        throw SourceError(place, "expected one of x y turn skew scale sx sy fade show after '" + words[0] + "'");
    }
    channel = kChannels.at(words[1]);
    // A blend from 0 to 1 would be nonzero, and so shown, right after the first key. An ease named
    // later in the line still replaces this.
    if (channel == Channel::Show) ease = Ease::Step;
    for (size_t i = 2; i < words.size(); ++i) {
        if (kEases.contains(words[i])) {
            ease = kEases.at(words[i]);
        } else if (words[i][0] == '~') {
            lag = ParseNumber(words[i].substr(1), place);
        } else {
            keys.push_back(ParseKey(words[i], place));
        }
    }
    if (keys.empty()) throw SourceError(place, "a track needs at least one value");
}

Track::Key Track::ParseKey(const std::string& word, const Place& place) {
    const size_t colon = word.find(':');
    if (colon == word.npos) return {.value = ParseNumber(word, place)};
    const bool isPercent = colon > 0 && word[colon - 1] == '%';
    // "50%:3" is the value 3 halfway through and "12:3" is 3 at frame 12. A bare "3" is left to be
    // spread.
    return {isPercent ? Key::Unit::Percent : Key::Unit::Frame, ParseNumber(word.substr(0, colon - isPercent), place),
            ParseNumber(word.substr(colon + 1), place)};
}

// The keys with their times in frames. A loop is closed with its first value.
std::vector<Track::Key> Track::PlacedKeys(const Timing& timing) const {
    // A loop of 8 frames ends at 8, where it starts again; a clip that plays once ends at 7, its
    // last frame.
    const double end = timing.loops ? timing.frames : timing.frames - 1;
    auto placed = keys;
    for (Key& key : placed) {
        if (key.unit == Key::Unit::Percent) key.at *= end / 100;
        if (key.at > end + kTolerance) throw SourceError(place, "a key lies past the clip's last frame");
    }
    if (placed.front().unit == Key::Unit::Spread) placed.front().unit = Key::Unit::Frame;
    // A last key without a time still has 0 here, so the loop is closed after it: "-20 20" over 8
    // frames becomes -20 at 0, 20 at 4 and -20 at 8.
    if (timing.loops && placed.back().at < end - kTolerance) {
        placed.push_back({Key::Unit::Frame, end + placed.front().at, placed.front().value});
    }
    if (placed.back().unit == Key::Unit::Spread) placed.back() = {Key::Unit::Frame, end, placed.back().value};

    // Keys without a time are spaced evenly between the timed ones around them. Both ends have
    // times by now, so none is left over.
    for (size_t from = 0, to = 1; to < placed.size(); ++to) {
        if (placed[to].unit == Key::Unit::Spread) continue;
        if (placed[to].at < placed[from].at) throw SourceError(place, "the keys are out of order");
        for (size_t i = from + 1; i < to; ++i) {
            placed[i].at = std::lerp(placed[from].at, placed[to].at, static_cast<double>(i - from) / (to - from));
        }
        from = to;
    }
    return placed;
}

double Track::ValueAt(int frame, const Timing& timing) const {
    const auto placed = PlacedKeys(timing);
    double time = frame - lag * timing.frames + kTolerance;
    // Moves the time into the cycle that starts at the first key: with that key at 2 in a loop of
    // 8, frame 0 is looked up at 8.
    if (timing.loops) time -= std::floor((time - placed.front().at) / timing.frames) * timing.frames;
    if (time < placed.front().at) return placed.front().value;
    if (time >= placed.back().at) return placed.back().value;

    const int runs = static_cast<int>(placed.size()) - 1;
    // Two keys at the same time make a jump. The search steps past the empty run between them, so
    // the span below is above 0.
    int run = 0;
    while (time >= placed[run + 1].at) ++run;
    const Key &from = placed[run], &to = placed[run + 1];
    const double span = to.at - from.at, t = (time - kTolerance - from.at) / span;
    switch (ease) {
        case Ease::Step: return from.value;
        case Ease::Linear: return std::lerp(from.value, to.value, t);
        case Ease::In: return std::lerp(from.value, to.value, t * t);
        case Ease::Out: return std::lerp(from.value, to.value, t * (2 - t));
        case Ease::Smooth: break;
    }
    const auto slope = [&](int index) {
        // In a loop the run before the first is the last one, which keeps the motion smooth across
        // the seam. Otherwise the curve starts and ends flat.
        if (timing.loops) index = (index + runs) % runs;
        if (index < 0 || index >= runs) return 0.0;
        const Key &a = placed[index], &b = placed[index + 1];
        return b.at > a.at ? (b.value - a.value) / (b.at - a.at) : 0.0;
    };
    // Slopes are per frame, but the curve runs over t from 0 to 1, hence the factor.
    const double leaving = SlopeBetween(slope(run - 1), slope(run)) * span;
    const double arriving = SlopeBetween(slope(run), slope(run + 1)) * span;
    // A cubic Hermite curve: it meets both keys and has the given slopes there.
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void Track::Apply(Pose& pose, int frame, const Timing& timing) const {
    const double value = ValueAt(frame, timing);
    // A factor departs from 1, not from 0: a scale of 1.5 with a gain of 2 becomes 2, and a gain
    // of 0 leaves the part at rest.
    const double shift = value * gain, factor = std::lerp(1.0, value, gain);
    if (channel == Channel::X) pose.x += shift;
    if (channel == Channel::Y) pose.y += shift;
    if (channel == Channel::Turn) pose.turn += shift;
    if (channel == Channel::Skew) pose.skew += shift;
    if (channel == Channel::Scale || channel == Channel::ScaleX) pose.scaleX *= factor;
    if (channel == Channel::Scale || channel == Channel::ScaleY) pose.scaleY *= factor;
    // A gain above 1 can push the factor out of range: a value of 0 with a gain of 2 gives -1.
    if (channel == Channel::Fade) pose.fade *= std::clamp(factor, 0.0, 1.0);
    if (channel == Channel::Show) pose.show = value != 0 ? Pose::Show::Yes : Pose::Show::No;
}

}  // namespace bake
