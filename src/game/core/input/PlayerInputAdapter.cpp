#include "game/core/input/PlayerInputAdapter.h"

#include "game/core/TextMap.h"
#include "game/core/hub/MessageCenter.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/MobileInputDataMgr.h"
#include "game/core/screen/FitSolution.h"

namespace {

using Adapter = PlayerInputAdapter;
using Command = Adapter::PlayerInputType;
using Aim = Adapter::JoyAutoShoot;

// Who holds a stick: a finger's id, or one of these.
constexpr int nobody = -1, standIn = -2;

struct TouchData {
    int id = nobody;
    Vector2 oriPos{};
};

// What lasts only as long as a run.
struct PlayerCalls {
    std::map<Command, Adapter::PlayerInputEvent> inputEvents;
    DelegateList<> frameCall;
    Delegate<Vector2> cursorDirectionCall;
    Delegate<Vector2, Aim> cursorAttackCall;
    Delegate<TouchPhase, Aim> joyAutoShootCall;
} player;

Adapter::MotionCall leftInputMotionCall, rightInputMotionCall;
TouchData leftTouch, rightTouch;

bool rightTouchEnable = true;
bool jumpEnable = true;
bool jumpJoyEnable = false;

void Move(Vector2 offset) {
    if (glm::length(offset) > Adapter::moveDeadZone) Adapter::Execute(Command::MOVE, offset);
}

Aim AimOf(Vector2 offset) {
    // The zone includes its edge: a push of (30, 40) is 50 long and still aims automatically, (30,
    // 41) doesn't.
    return glm::length(offset) > Adapter::autoAimZone ? Aim::UnAuto : Aim::Auto;
}

void OnMoveFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        leftTouch.oriPos = touch.position;
        return leftInputMotionCall(TouchPhase::Began, touch.position);
    }
    const Vector2 offset = touch.position - leftTouch.oriPos;
    if (!touch.Lifted()) {
        Move(offset);
        return leftInputMotionCall(TouchPhase::Moved, touch.position);
    }
    // A flick is judged on lifting, by the distance from the landing point: 80 pixels jump, 79
    // don't. The direction goes out first, so that its receiver has it when JUMP runs.
    if (jumpEnable && jumpJoyEnable && glm::length(offset) >= Adapter::jumpThreshold) {
        player.cursorDirectionCall(offset);
        Adapter::Execute(Command::JUMP);
    }
    leftInputMotionCall(TouchPhase::Ended, touch.position);
    leftTouch = {};
}

void OnAimFinger(const Touch& touch) {
    // Handled before the switch below, or a finger lifted while aiming is off would go on holding
    // the stick.
    if (touch.Lifted()) {
        rightInputMotionCall(TouchPhase::Ended, touch.position);
        rightTouch = {};
        return;
    }
    if (!rightTouchEnable) return;
    if (touch.phase == TouchPhase::Began) {
        rightInputMotionCall(TouchPhase::Began, touch.position);
        rightTouch.oriPos = touch.position;
        return player.joyAutoShootCall(TouchPhase::Began, Aim::Auto);
    }
    const Vector2 offset = touch.position - rightTouch.oriPos;
    player.cursorAttackCall(offset, AimOf(offset));
    rightInputMotionCall(TouchPhase::Moved, touch.position);
    Adapter::FireAimStick(offset);
}

void OnTouch(int id, TouchPhase phase, Vector2 position) {
    // Negative ids could match nobody or standIn, and so pass for the holder of a stick.
    if (id < 0) return;
    // A finger keeps the stick that it has, wherever it slides.
    if (id != leftTouch.id && id != rightTouch.id) {
        // The middle counts as left. A finger whose half is taken gets nothing now but tries again
        // with each later touch, and its offset then starts from where it is at that moment.
        TouchData& stick = position.x <= FitSolution::deviceHalfScreen.x ? leftTouch : rightTouch;
        if (stick.id == nobody) stick = {id, position};
    }
    if (id == leftTouch.id) {
        OnMoveFinger({id, phase, position});
    } else if (id == rightTouch.id) {
        OnAimFinger({id, phase, position});
    }
}

// Whether the stand-in holds the stick afterwards.
bool StandIn(TouchData& stick, bool hold) {
    // A finger's id is 0 or more and is never overwritten here. True therefore means that the
    // caller passed an offset, which lets the Hold methods read it unchecked.
    if (stick.id == nobody || stick.id == standIn) stick.id = hold ? standIn : nobody;
    return stick.id == standIn;
}

bool AllInputting(std::initializer_list<const char*> ids) {
    return std::ranges::all_of(ids, GInputMgr::IsInputting);
}

}  // namespace

void PlayerInputAdapter::InputInit() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    UserInputInt();
    MessageCenter::RegisterResquest(Msg::mobileInputDataSaveSuc, UserInputInt);
    GInputMgr::RegisterTouchActionEvent(OnTouch);
    GInputMgr::RegisterFrameUpdateEvent([] { player.frameCall(); });
}

void PlayerInputAdapter::UserInputInt() {
    // A missing flag leaves the flick as it was, which is off at the start.
    if (const auto buttonShown = MobileInputDataMgr::GetFlag("jump", "enable")) jumpJoyEnable = !*buttonShown;
}

void PlayerInputAdapter::RegisterEvent(PlayerInputType type, Delegate<const Boxed&> call) {
    player.inputEvents.insert_or_assign(type, Adapter::PlayerInputEvent{type, std::move(call)});
}

void PlayerInputAdapter::Execute(PlayerInputType type, const Boxed& obj) {
    if (const auto* event = FindValue(player.inputEvents, type)) event->callBack(obj);
}

DelegateList<>& PlayerInputAdapter::FrameCall() {
    return player.frameCall;
}

void PlayerInputAdapter::SetCursorDirectionCall(Delegate<Vector2> call) {
    player.cursorDirectionCall = std::move(call);
}

void PlayerInputAdapter::SetCursorAttackCall(Delegate<Vector2, JoyAutoShoot> call) {
    player.cursorAttackCall = std::move(call);
}

void PlayerInputAdapter::SetJoyAutoShootCall(Delegate<TouchPhase, JoyAutoShoot> call) {
    player.joyAutoShootCall = std::move(call);
}

void PlayerInputAdapter::SetLeftInputMotionCall(MotionCall call) {
    leftInputMotionCall = std::move(call);
}

void PlayerInputAdapter::SetRightInputMotionCall(MotionCall call) {
    rightInputMotionCall = std::move(call);
}

bool PlayerInputAdapter::RightTouchEnable() {
    return rightTouchEnable;
}

void PlayerInputAdapter::SetRightTouchEnable(bool value) {
    rightTouchEnable = value;
}

bool PlayerInputAdapter::JumpEnable() {
    return jumpEnable;
}

void PlayerInputAdapter::SetJumpEnable(bool value) {
    jumpEnable = value;
}

bool PlayerInputAdapter::IsWalking() {
    return leftTouch.id != nobody;
}

bool PlayerInputAdapter::IsShooting() {
    return rightTouch.id != nobody;
}

void PlayerInputAdapter::HoldMoveStick(std::optional<Vector2> offset) {
    if (StandIn(leftTouch, offset.has_value())) Move(*offset);
}

bool PlayerInputAdapter::HoldAimStick(std::optional<Vector2> offset) {
    // StandIn is tested first, so the stick is still taken or released while aiming is switched
    // off; only the turn and, through the result, the shot are held back.
    if (!StandIn(rightTouch, offset.has_value()) || !rightTouchEnable) return false;
    player.cursorAttackCall(*offset, AimOf(*offset));
    return true;
}

void PlayerInputAdapter::FireAimStick(Vector2 offset) {
    const Aim aim = AimOf(offset);
    player.joyAutoShootCall(TouchPhase::Moved, aim);
    // A stick at (30, 0) sends zero, one at (60, 0) sends (60, 0, 0).
    Execute(Command::SHOOT, aim == Aim::Auto ? Vector3(0) : Vector3(offset, 0));
}

bool PlayerInputAdapter::IsInputtingLeftDownRight() {
    return AllInputting({"LEFT", "DOWN", "RIGHT"});
}

bool PlayerInputAdapter::IsInputtingLeftUpRight() {
    return AllInputting({"LEFT", "UP", "RIGHT"});
}

void PlayerInputAdapter::Reset() {
    leftTouch = rightTouch = {};
    // Called directly and not through OnMoveFinger, so letting go here can't set off a jump. The
    // zero position is no real touch point.
    leftInputMotionCall(TouchPhase::Ended, {});
    rightInputMotionCall(TouchPhase::Ended, {});
}

void PlayerInputAdapter::Clear() {
    leftTouch = rightTouch = {};
    player = {};
}
