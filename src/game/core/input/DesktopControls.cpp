#include "game/core/input/DesktopControls.h"

#include "engine/ui/PointerDispatcher.h"
#include "game/core/Core.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(DesktopControls);

namespace {

using Command = PlayerInputAdapter::PlayerInputType;

constexpr std::pair<KeyCode, Command> buttonKeys[] = {{KeyCode::Space, Command::JUMP},
                                                      {KeyCode::R, Command::RELOAD},
                                                      {KeyCode::E, Command::PICK},
                                                      {KeyCode::Q, Command::MAGIC}};

// How far the sticks are pushed, in pixels. The player fires at its muzzle plus the aim offset, so a long one keeps the
// direction true wherever the gun measures it from.
constexpr float moveReach = 100, aimReach = 2000;

constexpr float muzzleMargin = 0.1f;  // World units.

float Held(KeyCode letter, KeyCode arrow) {
    return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0;
}

std::optional<Vector2> MoveOffset() {
    const Vector2 push{Held(KeyCode::D, KeyCode::Right) - Held(KeyCode::A, KeyCode::Left),
                       Held(KeyCode::W, KeyCode::Up) - Held(KeyCode::S, KeyCode::Down)};
    if (push == Vector2(0)) return std::nullopt;
    return Normalized(push) * moveReach;
}

Ref<GWeaponBase> GunInHand() {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    return package ? package->CurrentHandGun() : nullptr;
}

// The point that the gun turns about.
Vector2 Grip() {
    if (const Ref<GWeaponBase> gun = GunInHand()) return Vector2(gun->GetWeaponeRootWorldPos());
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    return player ? Vector2(player->RoleCenterPos()) : Vector2(0);
}

Vector2 TowardsPointer(Vector2 from) {
    return DirectionOf(AngleOf(Util::GetMouseWorldPos() - from)) * aimReach;
}

// A muzzle lies beside the line from the grip to the pointer, so the shot is aimed from the muzzle; but not at a
// pointer on the gun itself, which would send it sideways or back.
Vector2 ShotOffset() {
    const Ref<GWeaponBase> gun = GunInHand();
    const Vector2 grip = Grip(), muzzle = gun ? Vector2(gun->GetWeaponeFireWorldPos()) : grip;
    const bool clearOfGun = glm::distance(grip, Util::GetMouseWorldPos()) > glm::distance(grip, muzzle) + muzzleMargin;
    return TowardsPointer(clearOfGun ? muzzle : grip);
}

}  // namespace

void DesktopControls::OnFrame() {
    if (Input::KeyPressed(KeyCode::MouseLeft)) firing = !PointerDispatcher::NodeUnder(PointerDispatcher::mouseId);
    firing = firing && Input::KeyHeld(KeyCode::MouseLeft);

    const bool playing = GInputMgr::TouchEnable() && !GameMgr::GamePause();
    PlayerInputAdapter::HoldMoveStick(playing ? MoveOffset() : std::nullopt);
    if (PlayerInputAdapter::HoldAimStick(playing && firing ? std::optional(TowardsPointer(Grip())) : std::nullopt)) {
        PlayerInputAdapter::FireAimStick(ShotOffset());
    }
    for (const auto& [key, command] : buttonKeys) {
        if (playing && Input::KeyPressed(key)) PlayerInputAdapter::Execute(command);
    }
}
