#include "engine/render/Camera.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> enabledCameras;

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
    return camera ? ViewAround(Vector2(camera->GetTransform()->Position()), camera->size) : ViewAround({0, 0});
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}
