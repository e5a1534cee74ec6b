// Components for a developer's scene, which try out or time parts of the engine. No scene of the game carries them.
#pragma once

#include <span>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

// Gathers the points inside a sprite after three seconds, and draws them in towards its middle.
class cccclo : public Component {
public:
    static void Describe(Fields<cccclo>& fields);

    // By the even-odd rule; a left edge counts as inside, a right one does not.
    static bool isPolygonContainsPoint(std::span<const Vector2> mPoints, Vector2 point);

    std::vector<Vector3> oolll;

private:
    void OnFirstFrame() override;
    void GatherPoints();

    Ref<Transform> ddd;
    Ref<SpriteRenderer> rrr;
};

// Makes ten thousand copies of an object.
class manager : public Component {
public:
    static void Describe(Fields<manager>& fields);

private:
    void OnFirstFrame() override;

    Ref<SceneObject> obj;
};

// Logs how long a hundred circle casts and a hundred line casts take.
class NewBehaviourScript : public Component {
public:
    static void Describe(Fields<NewBehaviourScript>& fields);

    static Vector3 WorldPosTranslateZ(Vector3 pos) { return {pos.x, pos.y, pos.y * 0.01f}; }

private:
    void OnFirstFrame() override { StartRoutine(TimeCasts()); }
    Routine TimeCasts();

    Ref<class RolePlayer> _rolePlayer;
    Vector2 moveDelta{};
};

// Logs the clock round the filling of a map with a million pairs.
class cTest : public Component {
private:
    void OnFirstFrame() override { StartRoutine(TimeMap()); }
    Routine TimeMap();
};

// The state of a frame-rate display, which draws nothing.
class ShowFPS : public Component {
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    std::string version;

private:
    void OnFirstFrame() override;
};
