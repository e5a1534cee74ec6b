// How the player walks, faces and dashes.
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/animation/GDirectAnimaUtil.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/roles/player/GRaycastCollider.h"
#include "game/roles/player/RolePlayer.h"
#include "game/weapon/IndWeaponBase.h"

namespace {

// Turns the speed property into units a second: 20 walks at 2, and anything above 26 counts as 26,
// which is 2.6.
constexpr float unitsPerSpeed = 0.1f;
constexpr float topSpeed = 26;
// Friction only ever takes a share of the knock-back, so below this speed on both axes it is set
// to zero.
constexpr float restingSpeed = 0.001f;

// As multiples of the walking speed.
constexpr float dashStartSpeed = 2.6f, dashEndSpeed = 0.3f;
constexpr float dashSeconds = 0.6f;

// The body turns its back only from 10 degrees above the horizontal, so that a level shot shows its face.
constexpr GDirectAnimaUtil::Sector facings[] = {
    {-180, ConstDefine::DIR_FL}, {-120, ConstDefine::DIR_F}, {-60, ConstDefine::DIR_FR}, {10, ConstDefine::DIR_BR},
    {60, ConstDefine::DIR_B},    {120, ConstDefine::DIR_BL}, {170, ConstDefine::DIR_FL}};

// A level direction counts as towards the viewer: (1, 0) gives "FLASH_FR", and (0, 0) gives
// "FLASH_F".
const char* DashClip(Vector2 direction) {
    const bool away = direction.y > 0;
    if (direction.x > 0) return away ? "FLASH_BR" : "FLASH_FR";
    if (direction.x < 0) return away ? "FLASH_BL" : "FLASH_FL";
    return away ? "FLASH_B" : "FLASH_F";
}

}  // namespace

// ---- Walking

// The input adapter runs this before the frame's touches, so it moves by the direction of the frame before.
void RolePlayer::Move() {
    const RoleProperty& property = *GetPlayerRoleProperty();
    const float speed = std::clamp(property.MoveSpeed(), 0.0f, topSpeed) * unitsPerSpeed;
    const float seconds = ConstDefine::GetDeltaTime(property.UnScaleTime());
    // The walking speed scales the direction but not the knock-back, while the speed rate scales
    // both. At speed 2, direction (1, 0), knock-back (0.5, 0) and rate 1, a frame of 0.02 seconds
    // asks for (2 + 0.5) * 0.02 = 0.05 units.
    const Vector2 step =
        raycastCollider->LimitStep((moveDelta * speed + velocity) * seconds * property.MoveSpeedRate());
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position() + Vector3(step, 0)));

    // Walking can end during a dash, but it starts only once canMove is back.
    if (!PlayerInputAdapter::IsWalking()) {
        SetWalking(false);
    } else if (canMove) {
        SetWalking(true);
        CreateWalkSmoke();
    }
    // The direction is used up, so the player stops unless Steer gives a new one. During a dash
    // the tween owns it, and clearing it would stop the dash.
    if (canMove) moveDelta = {};
}

void RolePlayer::Steer(Vector2 direction) {
    if (canMove) moveDelta = Normalized(direction);
}

void RolePlayer::SetWalking(bool walking) {
    // Listeners hear of changes only, though Move calls this every time it runs.
    if (isWalk == walking) return;
    isWalk = walking;
    Msg::PlayerIsWalk.Send(GetPlayerRoleProperty(), walking);
}

// Clears the flag without sending PlayerIsWalk.
void RolePlayer::StandStill() {
    isWalk = false;
    PlayRoleAnima();
}

void RolePlayer::VelocityCal() {
    if (std::abs(velocity.x) <= restingSpeed && std::abs(velocity.y) <= restingSpeed) {
        velocity = {};
    } else {
        // With a friction of 5, a frame of 0.02 seconds leaves 0.9 of the speed. The clamp keeps a
        // long frame from turning the knock-back around.
        velocity *= 1 - Clamp01(GetPlayerRoleProperty()->Friction() * Clock::Delta());
    }
}

// `value` is added to the rate: -0.3 takes 1 to 0.7, and +0.3 later brings it back.
void RolePlayer::ChangeEntitySpeed(float value) {
    RoleProperty& property = *GetPlayerRoleProperty();
    property.SetMoveSpeedRate(property.MoveSpeedRate() + value);
    if (gFrameAnimaController) gFrameAnimaController->ChangeCurrentAnimaSpeedRate(value);
}

void RolePlayer::CreateWalkSmoke() {
    // Counts only while the player walks, so a pause does not bring the next puff nearer.
    stepIntervalTime += Clock::Delta();
    if (stepIntervalTime <= stepInterval) return;
    stepIntervalTime = 0;
    if (const Ref<SceneObject> smoke = Util::RecycleObjCreateByAnimaOnce(walkSmokePath, "walkingSmoke")) {
        smoke->GetTransform()->SetPosition(GetTransform()->Position());
    }
}

// ---- Facing

std::uint8_t RolePlayer::MousePosRoleAnima(Vector3 pos) const {
    return MousePosRoleAnima(Vector2(pos - GetTransform()->Position()));
}

std::uint8_t RolePlayer::MousePosRoleAnima(Vector2 dir) {
    return GDirectAnimaUtil::CodeAt(AngleOf(dir), facings);
}

bool RolePlayer::FacesFront() const {
    // Codes from DIR_B through DIR_BR count as the back, so this depends on the order of those
    // constants.
    return m_DirType < ConstDefine::DIR_B || m_DirType > ConstDefine::DIR_BR;
}

void RolePlayer::FaceFlick(Vector2 flick) {
    m_DirType = MousePosRoleAnima(flick);
    // The body turns in any case, but a gun that is being fired keeps its aim.
    if (PlayerInputAdapter::IsShooting() || !gWeaponeBase) return;
    AimGunAlong(flick);
    gWeaponeBase->RecRoleFrontOrBehind(FacesFront());
}

void RolePlayer::PlayRoleAnima() {
    // The dash clip has the body until it ends.
    if (!canIdle) return;
    const std::string& clip =
        GDirectAnimaUtil::GetAnimaNameByState(isWalk ? RoleState::WALK : RoleState::IDLE, m_DirType);
    // Starting the same clip at each call would hold it at its beginning.
    if (clip != m_AnimaType) {
        m_AnimaType = clip;
        gFrameAnimaController->PlayFrameAnimaByType(clip);
    }
    if (gWeaponeBase) gWeaponeBase->RecRoleFrontOrBehind(FacesFront());
}

// ---- The dash

void RolePlayer::Dash() {
    if (!GetPlayerRoleProperty()->RollJump() || !canJump) return;
    // A player who stands still dashes the way the body faces.
    const Vector2 direction =
        moveDelta == Vector2(0) ? Normalized(GDirectAnimaUtil::GetPosByDir(m_DirType)) : moveDelta;
    const char* clip = DashClip(direction);

    // Makes PlayRoleAnima start its clip again after the dash, even if it is the one that played
    // before.
    m_AnimaType.clear();
    canIdle = canMove = canJump = false;
    jumping = true;
    // Move multiplies this by the walking speed: at 2 units a second the dash starts at 5.2 and
    // slows to 0.6.
    moveDelta = direction * dashStartSpeed;
    Msg::RoleJumpStart.Send(GetPlayerRoleProperty(), clip);
    RefreshCollider();

    const Tween slowing = Tweens::Field(this, moveDelta, direction * dashEndSpeed, dashSeconds);
    slowing.SetEase(Ease::OutSine).OnComplete([this] { EndDash(); });
    // The clip and the slowing end separately, so each gives back only what it held: the clip
    // canIdle, EndDash the rest.
    gFrameAnimaController->PlayFrameAnimaByTypeOnce(clip, [this] { canIdle = true; });
}

// Once canMove is back, the next Move clears what is left of the dash's moveDelta, and Steer may
// replace it before that.
void RolePlayer::EndDash() {
    canMove = canJump = true;
    jumping = false;
    RefreshCollider();
}

// Bullets pass through during a dash and after a hit. The end of one must not cut the other short.
void RolePlayer::RefreshCollider() {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(!jumping && !recovering);
}
