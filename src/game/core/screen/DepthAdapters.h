// Small components that keep scenery in its drawing order, by taking its depth from its height.
#pragma once

#include "engine/scene/Transform.h"

// In every frame, while `zRefresh` is set.
class GSceneZAdapter : public Component {
public:
    static void Describe(Fields<GSceneZAdapter>& fields);

private:
    void OnFrame() override;

    bool zRefresh = false;
};

// On its first frame and, with `refresh`, in every frame. The height is that of `startTran`, if one is set.
class GSceneObjZAdapter : public Component {
public:
    static void Describe(Fields<GSceneObjZAdapter>& fields);

    void CalZPos();
    void CalZLocalPos();
    void ChildrenZPos();  // Each sibling a step in front of the one before.
    void CalStartZPos();  // `startPosZ` steps in front of the parent.

private:
    void OnFirstFrame() override { CalZPos(); }
    void OnFrame() override;

    Ref<Transform> Gauge() const { return startTran ? startTran : GetTransform(); }
    void SetLocalZ(float z);

    Ref<Transform> startTran;
    float startPosZ = 0;
    bool refresh = false;
};

// Once, from the lower edge of a sprite whose pivot is its middle.
class SceneObjConfig : public Component {
private:
    void OnFirstFrame() override;
};
