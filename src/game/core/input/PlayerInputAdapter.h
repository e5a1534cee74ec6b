// Turns touches into the player's commands. A finger that lands on the left half of the screen is the move stick, one
// on the right half aims and fires; each is measured, in screen pixels, from where it landed. The on-screen buttons and
// DesktopControls send their commands through here too.
#pragma once

#include "engine/input/Input.h"
#include "game/core/hub/Delegate.h"
#include "game/core/hub/Payload.h"

class PlayerInputAdapter {
public:
    // MOVE carries the stick's offset as a Vector2; SHOOT carries it as a Vector3, zero for automatic aim.
    enum class PlayerInputType {
        LEFT,
        RIGHT,
        UP,
        DOWN,
        MOVE,
        SHOOT,
        SHOOTBEGIN,
        SHOOTSTOP,
        MAGIC,
        JUMP,
        RELOAD,
        PICK,
        JOYMOVE
    };
    enum class JoyAutoShoot { Auto, UnAuto };

    // The one callback of a command.
    struct PlayerInputEvent {
        PlayerInputType type;
        Delegate<const Boxed&> callBack;
    };

    using MotionCall = Delegate<TouchPhase, Vector2>;

    static constexpr float moveDeadZone = 10;
    static constexpr float autoAimZone = 50;
    static constexpr float jumpThreshold = 80;

    // Only the first call counts.
    static void InputInit();
    // Reads the control layout: a flick of the move stick jumps while the jump button is switched off.
    static void UserInputInt();

    // One callback to a command: RegisterEvent(PlayerInputType::MOVE, {this, &RolePlayer::OnMove}).
    static void RegisterEvent(PlayerInputType type, Delegate<const Boxed&> call);
    static void Execute(PlayerInputType type, const Boxed& obj = {});

    // Runs in each frame while touch is enabled, before that frame's touches.
    static DelegateList<>& FrameCall();

    static void SetCursorDirectionCall(Delegate<Vector2> call);             // The direction of a flick.
    static void SetCursorAttackCall(Delegate<Vector2, JoyAutoShoot> call);  // The aim stick's offset.
    static void SetJoyAutoShootCall(Delegate<TouchPhase, JoyAutoShoot> call);
    static void SetLeftInputMotionCall(MotionCall call);
    static void SetRightInputMotionCall(MotionCall call);

    // Off while a button on the right half is held.
    static bool RightTouchEnable();
    static void SetRightTouchEnable(bool value);
    static bool JumpEnable();
    static void SetJumpEnable(bool value);

    // Whether that stick is held.
    static bool IsWalking();
    static bool IsShooting();

    // For keys and the mouse, once a frame: holds the stick at that offset, or lets go of it. A finger on the stick
    // goes first.
    static void HoldMoveStick(std::optional<Vector2> offset);
    // This one only turns the gun, and tells whether it did; FireAimStick then pulls the trigger.
    static bool HoldAimStick(std::optional<Vector2> offset);
    static void FireAimStick(Vector2 offset);

    static bool IsInputtingLeftDownRight();
    static bool IsInputtingLeftUpRight();

    // Lets go of both sticks. A finger that is still down takes its stick again where it then is.
    static void Reset();
    // Also forgets the player's callbacks.
    static void Clear();
};
