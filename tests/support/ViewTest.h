// The fixture of tests that look at and touch the views on the persistent canvas.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/ui/base/UICamera.h"
#include "support/LevelTest.h"

class ViewTest : public LevelTest {
public:
    // By its path from the canvas.
    static Ref<Transform> Node(std::string_view path) { return UICamera::mCamera->GetTransform()->Find(path); }
    static bool Shown(std::string_view path) { return Node(path)->ActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Node(path)->GetComponent<Label>()->Text(); }
    static Ref<RectNode> RectOf(std::string_view path) { return RectNode::Of(*Node(path)); }

    // The screen pixel in the middle of a node.
    static Vector2 PixelOf(Ref<SceneMember> node) {
        return Canvas::WorldToScreen(RectNode::Of(*node)->WorldBounds().Center());
    }

    static void Send(std::string_view name, const Payload& msg = {}) { MessageCenter::MessageDispatch(name, msg); }

    // Tells of a finger, and steps the frame in which that is heard.
    void MoveFinger(int id, TouchPhase phase, Vector2 pixel) {
        Input::FeedTouch(id, phase, pixel);
        Step();
    }

protected:
    ViewTest() { Step(); }
};
