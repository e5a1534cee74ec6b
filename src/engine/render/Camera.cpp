/*
 * Keeps the enabled cameras in the order of enabling and converts between logical pixels and world
 * points. Both conversions go through `MainView`, so they follow the same camera and the same
 * widening for narrow screens.
 */
#include "engine/render/Camera.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> enabledCameras;

constexpr float narrowestShape = 16.0f / 9;  // Width over height.

float HalfHeightSeen(float size) {
    const Vector2 screen = Application::ScreenSize();
    // On a 900 by 1600 screen the factor is about 3.16, so size 2 gives a half height of 6.32 and
    // a half width of 3.56, as at 16:9.
    return size * std::max(1.0f, narrowestShape * screen.y / screen.x);
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("size", &Camera::size).Add("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

Bounds Camera::ViewAround(Vector2 center, float halfHeight) {
    const Vector2 half = Application::ScreenSize() * halfHeight / Application::ScreenSize().y;
    return {center - half, center + half};
}

Bounds Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? ViewAround(Vector2(camera->GetTransform()->Position()), HalfHeightSeen(camera->size))
                  : ViewAround({0, 0}, HalfHeightSeen(defaultSize));
}

Vector2 Camera::ScreenToWorld(Vector2 pixel) {
    const Bounds view = MainView();
    // Pixel (0, 0) is the view's min corner; y is not flipped.
    return view.min + pixel / Application::ScreenSize() * view.Size();
}

Vector2 Camera::WorldToScreen(Vector2 point) {
    const Bounds view = MainView();
    return (point - view.min) / view.Size() * Application::ScreenSize();
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    // When the main camera goes, the one enabled before it takes over.
    std::erase(enabledCameras, this);
}
