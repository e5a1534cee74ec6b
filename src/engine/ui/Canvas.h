// The root of a tree of UI nodes, which it draws parents first and siblings in order.
//
// A screen canvas is 2160 canvas units high and as wide as the screen; on a screen narrower than 16:9 it is 3840 wide
// and higher than that instead, so that what is laid out for 16:9 fits on any screen. It stays at the origin, scaled to
// 4 world units of height, and is seen through a fixed view of its own: however the camera moves, its nodes' world
// positions run from (0, 0) in the middle of the screen to y = 2 at the top.
//
// A world canvas is seen by the camera where its transform puts it, among the sprites by its z unless its sort order
// lifts it over them. It may sit below a screen canvas, and takes no pointer events.
#pragma once

#include "engine/render/Drawable.h"

class Canvas : public Drawable {
public:
    static constexpr float screenHeight = 2160, leastScreenWidth = 3840;
    // Of an image's sprite, whose size is in world units.
    static constexpr float unitsPerWorldUnit = 540;

    static void Describe(Fields<Canvas>& fields);
    // Of every screen canvas, in canvas units.
    static Vector2 ScreenSize();
    // The world size of a canvas unit on a screen canvas.
    static float WorldUnitsPerUnit();
    // The world position, on a screen canvas, of a screen pixel.
    static Vector2 ScreenToWorld(Vector2 pixel);
    static Vector2 WorldToScreen(Vector2 position);
    // The topmost node that receives pointers at a screen pixel.
    static Ref<SceneObject> NodeAt(Vector2 pixel);
    // Applies the anchors and layouts of all active nodes. The engine does this at the end of every frame.
    static void LayOutAll();

    int SortOrder() const override { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    bool OnScreen() const override { return !world; }
    void Draw(Painter& painter) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool world = false;
    int sortOrder = 0;
};
