// A ring that swells round a point while it fades, and then hides: the look of a burst that clears bullets away.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class SpriteRenderer;

class BloomRing : public Component {
public:
    static void Describe(Fields<BloomRing>& fields);

    // Starts again from scale 1 at `center`, also while it is still swelling.
    void Bloom(Vector3 center);

    // Makes a ring from a template, such as the `bloomObj` of an item or a skill.
    static Ref<BloomRing> Make(Ref<SceneObject> original);

private:
    Routine Swell();

    float endScale = 10;
    float seconds = 1;
    Ref<SpriteRenderer> sprite;
    RoutineId swelling;
};
