// The camera's rig. It glides after the player with a look-ahead that doors and machines shift, and jumps when a room
// starts. Its first child carries the camera, and the shake of shots and blasts.
//
// Hears "changeCameraActPos" [shifted, offset], "MainPlayerPosUpdate" [point], "WeaponShoot" and "BoomBegin".
#pragma once

#include "engine/render/Camera.h"

class Payload;

class GCameraMotion : public Component {
public:
    static void Describe(Fields<GCameraMotion>& fields);

    // The middle of the view without the shake, and half its height; (0, 0) and 1 when there is no camera.
    static Vector2 GetCameraPos();
    static float GetCameraSize();

    // Where the rig stands to look at a point: in whole thousandths, and far in front of the world.
    static Vector3 GetPixelPos(Vector3 pos);

    // Lets the rig trail far behind the player, and catch up over five seconds.
    static void DelayFollow();

    void CameraShake(float seconds, float step);

    static inline Ref<Camera> _camera;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShiftLookAhead(const Payload& payload);
    void JumpTo(Vector3 pos);
    void SetShake(Vector2 offset);

    static inline bool delayFollow = false;
    static inline float deltaScale = 1;

    Ref<Transform> targetPlayer;
    Vector2 deltaPos{};  // The look-ahead.
    Vector3 shakeDel{};
};
