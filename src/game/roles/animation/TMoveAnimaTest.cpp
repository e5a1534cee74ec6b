/*
 * Lets WASD walk an object about to try its walk clips. OnCreate first switches off the components
 * that might interfere; after that each frame reads the keys, starts a clip if the facing changed,
 * and moves the object.
 */
#include "game/roles/animation/TMoveAnimaTest.h"

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "game/core/Util.h"
#include "game/roles/animation/GFrameAnimation.h"
#include "game/weapon/GGunController.h"

REGISTER_COMPONENT(TMoveAnimaTest);

namespace {

constexpr float unitsPerSpeed = 0.001f;

// A stride for one key names that key twice, so one test serves both kinds. The pairs have to
// stand before the single keys, or W with A would already match W alone.
struct Stride {
    KeyCode first, second;
    Vector2 direction;
    const char* clip;
};

// The first whose keys are both held wins.
constexpr Stride strides[] = {
    {KeyCode::W, KeyCode::A, {-1, 1}, ConstDefine::WALK_BL}, {KeyCode::W, KeyCode::D, {1, 1}, ConstDefine::WALK_BR},
    {KeyCode::S, KeyCode::D, {1, -1}, ConstDefine::WALK_FR}, {KeyCode::S, KeyCode::A, {-1, -1}, ConstDefine::WALK_FL},
    {KeyCode::W, KeyCode::W, {0, 1}, ConstDefine::WALK_B},   {KeyCode::S, KeyCode::S, {0, -1}, ConstDefine::WALK_F},
    {KeyCode::A, KeyCode::A, {-1, 0}, ConstDefine::WALK_FL}, {KeyCode::D, KeyCode::D, {1, 0}, ConstDefine::WALK_FR}};

Stride HeldStride() {
    for (const Stride& stride : strides) {
        if (Input::KeyHeld(stride.first) && Input::KeyHeld(stride.second)) return stride;
    }
    // With no key held the object stands still, but the front walk clip plays.
    return {KeyCode::None, KeyCode::None, {0, 0}, ConstDefine::WALK_F};
}

bool Animates(const Component& component) {
    // Compares exact types, so a class derived from one of these is switched off.
    const std::type_info& type = typeid(component);
    return type == typeid(GFrameAnimaController) || type == typeid(GFrameAnimation) || type == typeid(GGunController);
}

}  // namespace

void TMoveAnimaTest::Describe(Fields<TMoveAnimaTest>& fields) {
    fields.Add("gFrameAnimaController", &TMoveAnimaTest::gFrameAnimaController)
        .Add("moveSpeed", &TMoveAnimaTest::moveSpeed);
}

void TMoveAnimaTest::OnCreate() {
    for (const Ref<Component> component : GetComponentsInChildren<Component>()) {
        // Transforms and drawables are left as they are, so the object stays visible.
        if (component.As<Transform>() || component.As<Drawable>()) continue;
        component->SetEnabled(component == this || Animates(*component));
    }
}

void TMoveAnimaTest::OnFirstFrame() {
    if (!gFrameAnimaController) gFrameAnimaController = GetComponent<GFrameAnimaController>();
}

void TMoveAnimaTest::OnFrame() {
    const Stride stride = HeldStride();
    // Normalised so that a diagonal is no faster: (1, 1) becomes about (0.71, 0.71).
    moveDelta = Vector3(Normalized(stride.direction), 0);
    // The loop is started just when the clip changes, not anew in each frame.
    if (m_AnimaType != stride.clip) {
        m_AnimaType = stride.clip;
        gFrameAnimaController->PlayFrameAnimaByType(m_AnimaType);
    }
    // A step for each frame, with no frame time in it: a moveSpeed of 5 moves 0.005 units a frame.
    const Vector3 position = GetTransform()->Position() + moveDelta * unitsPerSpeed * moveSpeed;
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(position));
}
