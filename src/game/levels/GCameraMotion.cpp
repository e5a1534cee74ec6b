/*
 * Keeps the camera rig near the player and lays a look-ahead and a shake over that. OnFrame moves
 * the rig towards the player plus deltaPos, which messages change through a tween, while the shake
 * goes into the local position of the camera child. DelayFollow swaps the fixed follow rate for
 * deltaScale, which a tween raises. The camera, delayFollow and deltaScale are static, so they
 * outlive a single rig, and OnCreate sets the first two anew.
 */
#include "game/levels/GCameraMotion.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(GCameraMotion);

namespace {

constexpr float rigZ = -100;
constexpr float followRate = 10;  // The share of the way that is made up in a second.

constexpr const char* lookAheadTween = "_changeCameraActPos";
constexpr float lookAheadSeconds = 1;

constexpr const char* shakeTimer = "CameraShake";
constexpr float shotShakeSeconds = 0.2f, shotShakeStep = 0.005f;
constexpr float blastShakeSeconds = 0.4f, blastShakeStep = 0.01f;

constexpr float catchUpSeconds = 5, catchUpRate = 50;

// Without the nudge a whole thousandth, which a float holds only nearly, could lose another in every frame.
float WholeThousandths(float value) {
    constexpr double nudge = 0.01;
    // A stored 1.2339999 gives 1233.9999, which alone would be cut to 1233; the nudge lifts it to
    // 1234.0099 and so to 1.234.
    return static_cast<float>(std::trunc(value * 1000.0 + std::copysign(nudge, value)) / 1000);
}

// Takes both points as vectors from the origin: the direction turns evenly while the length changes evenly.
Vector3 Slerp(glm::dvec3 from, glm::dvec3 to, double t) {
    // A long frame or a high rate can ask for more than the whole way, and must not carry the rig
    // past the goal.
    t = std::min(t, 1.0);
    const double fromLength = glm::length(from), toLength = glm::length(to);
    const double angle = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    // Parallel, opposite or zero vectors have no usable arc, and would bring a division by zero
    // below; a straight blend serves them.
    if (std::sin(angle) < 1e-9) return glm::mix(from, to, t);

    const glm::dvec3 direction =
        (from / fromLength * std::sin((1 - t) * angle) + to / toLength * std::sin(t * angle)) / std::sin(angle);
    return direction * std::lerp(fromLength, toLength, t);
}

}  // namespace

void GCameraMotion::Describe(Fields<GCameraMotion>& fields) {
    fields.Add("targetPlayer", &GCameraMotion::targetPlayer);
}

Vector2 GCameraMotion::GetCameraPos() {
    return _camera ? Vector2(_camera->GetTransform()->Parent()->Position()) : Vector2(0);
}

float GCameraMotion::GetCameraSize() {
    return _camera ? _camera->OrthographicSize() : 1;
}

Vector3 GCameraMotion::GetPixelPos(Vector3 pos) {
    return {WholeThousandths(pos.x), WholeThousandths(pos.y), rigZ};
}

void GCameraMotion::OnCreate() {
    const Ref<Transform> child = GetTransform()->Child(0);
    _camera = child ? child->GetComponent<Camera>() : nullptr;
    // The flag is static and could still be set by a rig destroyed during its catch-up, since
    // OnDestroy kills the tween that would clear it on completion.
    delayFollow = false;

    GTransformExtensions::RegisterMsg(this, Msg::changeCameraActPos, &GCameraMotion::ShiftLookAhead);
    GTransformExtensions::RegisterMsg(this, Msg::MainPlayerPosUpdate,
                                      [this](const Payload& msg) { JumpTo(Msg::MainPlayerPosUpdate.Get<0>(msg)); });
    GTransformExtensions::RegisterMsg(this, Msg::WeaponShoot, [this](const Payload& msg) {
        const Ref<GWeaponBase> weapon = Msg::WeaponShoot.Get<0>(msg);
        if (weapon && weapon->OwnerRoleType() == RoleTypeEnum::PLAYER) CameraShake(shotShakeSeconds, shotShakeStep);
    });
    GTransformExtensions::RegisterMsg(this, Msg::BoomBegin, [this] { CameraShake(blastShakeSeconds, blastShakeStep); });
}

void GCameraMotion::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
    Tweens::Kill(GTransformExtensions::HashName(this, lookAheadTween));
    if (_camera) Tweens::KillTarget(_camera);
}

void GCameraMotion::OnFrame() {
    if (!targetPlayer) return;
    const Vector3 rig = GetTransform()->Position();
    const Vector2 goal = Vector2(targetPlayer->Position()) + deltaPos;
    const float step = ConstDefine::GetDeltaTime();

    if (delayFollow) {
        GetTransform()->SetPosition(GetPixelPos(Slerp(rig, Vector3(goal, rig.z), step * deltaScale)) + shakeDel);
    } else {
        // Both ends lie at z 0, so the blend stays in the plane, and GetPixelPos puts rigZ back.
        // At a step of 0.02 seconds a fifth of the way is made up.
        GetTransform()->SetPosition(GetPixelPos(Slerp(Util::SetPosZ(rig, 0), Vector3(goal, 0), step * followRate)));
    }
}

void GCameraMotion::ShiftLookAhead(const Payload& payload) {
    if (!Msg::changeCameraActPos.Holds<0>(payload) || !Msg::changeCameraActPos.Holds<1>(payload)) return;
    const auto [shifted, shift] = Msg::changeCameraActPos.Read(payload);
    const Vector2 offset = shifted ? Vector2(shift) : Vector2(0);

    const std::string id = GTransformExtensions::HashName(this, lookAheadTween);
    // Two tweens on deltaPos would overwrite each other, so the new shift replaces the one under
    // way.
    Tweens::Kill(id);
    Tweens::Field(this, deltaPos, offset, lookAheadSeconds).SetEase(Ease::InOutSine).SetId(id);
}

void GCameraMotion::JumpTo(Vector3 pos) {
    // Left running, the tween would shift the rig again after the jump.
    Tweens::Kill(GTransformExtensions::HashName(this, lookAheadTween));
    deltaPos = {0, 0};
    GetTransform()->SetPosition(GetPixelPos(pos));
}

void GCameraMotion::CameraShake(float seconds, float step) {
    const auto jolt = [this, step](float) {
        if (!GameMgr::GamePause()) SetShake({step * Random::Int(1, 3), step * Random::Int(1, 3)});
    };
    // An earlier shake's finish call would zero the offset in the midst of this one.
    GBehaviourExtension::TimeCorStop(this, shakeTimer);
    GBehaviourExtension::TimeCor(this, shakeTimer, seconds,
                                 {.finishCall =
                                      [this] {
                                          SetShake({0, 0});
                                      },
                                  .frameCall = jolt});
}

void GCameraMotion::SetShake(Vector2 offset) {
    shakeDel = {offset, 0};
    if (_camera) _camera->GetTransform()->SetLocalPosition(shakeDel);
}

void GCameraMotion::DelayFollow() {
    if (!_camera) return;
    delayFollow = true;
    deltaScale = 1;
    Tweens::KillTarget(_camera);
    // The rate climbs evenly from 1 to 50: halfway, at 2.5 seconds, it is 25.5, so a step of 0.02
    // seconds makes up about half the way.
    Tweens::Field(_camera, deltaScale, catchUpRate, catchUpSeconds)
        .SetEase(Ease::Linear)
        .SetTarget(_camera)
        .OnComplete([] {
            delayFollow = false;
            deltaScale = 1;
        });
}
