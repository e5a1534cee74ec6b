/*
 * Poses transforms by sampling the keys of the current clip. Play sets the time to 0 and poses at
 * once, then OnFrame moves the time on and poses again for as long as `playing` holds. Pose itself
 * decides that flag, so a clip ends without a call to Stop.
 */
#include "engine/time/ClipPlayer.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(ClipPlayer);

namespace {

// Only keys that have the part count; before the first of them its value holds, after the last the
// last one's. With rotation 8 at 0 and 0 at 0.1, time 0.025 gives 6. Since before->time <= time <
// key.time, the divisor is above zero.
template <class Value>
std::optional<Value> Sample(const ClipPlayer::Track& track, std::optional<Value> ClipPlayer::Key::*part, float time) {
    const ClipPlayer::Key* before = nullptr;
    for (const ClipPlayer::Key& key : track.keys) {
        if (!(key.*part)) continue;
        if (key.time > time) {
            if (!before) return key.*part;
            return Lerp(*(before->*part), *(key.*part), (time - before->time) / (key.time - before->time));
        }
        before = &key;
    }
    return before ? before->*part : std::nullopt;
}

}  // namespace

void ClipPlayer::Key::Describe(Fields<Key>& fields) {
    fields.Add("time", &Key::time)
        .Add("position", &Key::position)
        .Add("scale", &Key::scale)
        .Add("rotation", &Key::rotation);
}

void ClipPlayer::Track::Describe(Fields<Track>& fields) {
    fields.Add("node", &Track::node).Add("keys", &Track::keys);
}

void ClipPlayer::Clip::Describe(Fields<Clip>& fields) {
    fields.Add("name", &Clip::name).Add("tracks", &Clip::tracks);
}

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("clips", &ClipPlayer::clips).Add("unscaled", &ClipPlayer::unscaled);
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::ranges::find(clips, name, &Clip::name) != clips.end();
}

void ClipPlayer::Play(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) return Faults::Missing("keyframe clip", name);
    current = found - clips.begin();
    Play();
}

void ClipPlayer::Play() {
    if (clips.empty()) return;
    time = 0;
    Pose();
}

void ClipPlayer::OnFrame() {
    if (!playing) return;
    time += unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    Pose();
}

// Needs at least one clip, which Play checks. Playing goes on while a track with a node still has
// its last key ahead, so the end pose is set before the flag drops.
void ClipPlayer::Pose() {
    playing = false;
    for (const Track& track : clips[current].tracks) {
        if (!track.node || track.keys.empty()) continue;
        Transform& node = *track.node;
        if (const auto xy = Sample(track, &Key::position, time)) node.SetLocalPosition({*xy, node.LocalPosition().z});
        if (const auto xy = Sample(track, &Key::scale, time)) node.SetLocalScale({*xy, node.LocalScale().z});
        if (const auto degrees = Sample(track, &Key::rotation, time)) node.SetLocalRotation(*degrees);
        playing = playing || time < track.keys.back().time;
    }
}
