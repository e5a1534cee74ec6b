// The orthographic view of the world, centred on its object. It sees every depth. Without a camera the world is seen
// from the origin.
#pragma once

#include "engine/scene/Component.h"

class Camera : public Component {
public:
    static constexpr float defaultSize = 2;
    static constexpr Color defaultBackground = Color::FromHex(0x14121f);

    static void Describe(Fields<Camera>& fields);
    // Of the enabled cameras, the one that was enabled last.
    static Ref<Camera> Main();
    // The part of the world that the screen shows around a point.
    static Bounds ViewAround(Vector2 center, float halfHeight = defaultSize);
    // The part that is on the screen now. A screen narrower than 16:9 sees as much width as 16:9 would, and more
    // height.
    static Bounds MainView();
    // Between a pixel of the logical screen and the world point that the main camera shows there.
    static Vector2 ScreenToWorld(Vector2 pixel);
    static Vector2 WorldToScreen(Vector2 point);

    // Half the height of the view on a screen of 16:9 or wider, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    Color Background() const { return background; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float size = defaultSize;
    Color background = defaultBackground;
};
