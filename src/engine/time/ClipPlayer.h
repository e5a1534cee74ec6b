// Plays named keyframe clips on transforms, such as a gun's kick. In a template:
//     "ClipPlayer": { "clips": [ { "name": "FireClip", "tracks": [ { "node": "body", "keys": [
//         { "time": 0, "position": [-0.04, 0], "rotation": 8 }, { "time": 0.1, "position": [0, 0], "rotation": 0 } ] }
//         ] } ] }
#pragma once

#include <optional>

#include "engine/scene/Component.h"

class ClipPlayer : public Component {
public:
    // Local values at a time in seconds. What a key leaves out is taken from the keys round it; z is left alone.
    struct Key {
        static void Describe(Fields<Key>& fields);

        float time = 0;
        std::optional<Vector2> position, scale;
        std::optional<float> rotation;
    };
    struct Track {
        static void Describe(Fields<Track>& fields);

        Ref<Transform> node;
        std::vector<Key> keys;  // In rising order of time.
    };
    struct Clip {
        static void Describe(Fields<Clip>& fields);

        std::string name;
        std::vector<Track> tracks;
    };

    static void Describe(Fields<ClipPlayer>& fields);

    bool HasClip(std::string_view name) const;
    bool IsPlaying() const { return playing; }

    // Makes the named clip the current one and plays it from its start.
    void Play(std::string_view name);

    // Plays the current clip from its start; at first that is the first clip.
    void Play();
    void Stop() { playing = false; }

private:
    void OnFrame() override;
    void Pose();

    std::vector<Clip> clips;
    bool unscaled = false;

    std::size_t current = 0;
    float time = 0;
    bool playing = false;
};
