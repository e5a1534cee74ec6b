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

constexpr std::pair<KeyCode, Command> buttonKeys[] = {
    {KeyCode::Space, Command::JUMP}, {KeyCode::R, Command::RELOAD}, {KeyCode::E, Command::PICK}};

// How far the sticks are pushed, in pixels. The player fires at its muzzle plus the aim offset, so a long one keeps the
// direction true wherever the gun measures it from.
constexpr float moveReach = 100, aimReach = 2000;

float Held(KeyCode letter, KeyCode arrow) {
    return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0;
}

std::optional<Vector2> MoveOffset() {
    const Vector2 push{Held(KeyCode::D, KeyCode::Right) - Held(KeyCode::A, KeyCode::Left),
                       Held(KeyCode::W, KeyCode::Up) - Held(KeyCode::S, KeyCode::Down)};
    if (push == Vector2(0)) return std::nullopt;
    return Normalized(push) * moveReach;
}

// The direction in which a shot from the gun's muzzle passes through `target`.
Vector2 BarrelDirection(GWeaponBase& gun, Vector2 target) {
    const Vector2 muzzle(gun.GetWeaponeFireWorldPos()), grip(gun.GetWeaponeRootWorldPos());
    // Nearer than this the line from the muzzle swings about with each turn of the gun.
    const float nearest = 2.5f * glm::distance(grip, muzzle);
    return Normalized(target - (glm::distance(grip, target) > nearest ? muzzle : grip));
}

Vector2 AimOffset() {
    const Ref<RoleProperty> player = RoleInfoMgr::GetMainPlayer();
    const Ref<RolePackage> package = player ? player->GetComponent<RolePackage>() : nullptr;
    const Ref<GWeaponBase> gun = package ? package->CurrentHandGun() : nullptr;
    const Vector2 target = Util::GetMouseWorldPos();
    const Vector2 center = player ? Vector2(player->RoleCenterPos()) : Vector2(0);
    const Vector2 direction = gun ? BarrelDirection(*gun, target) : Normalized(target - center);
    return (direction == Vector2(0) ? Vector2(1, 0) : direction) * aimReach;
}

}  // namespace

void DesktopControls::OnFrame() {
    if (Input::KeyPressed(KeyCode::MouseLeft)) firing = !PointerDispatcher::NodeUnder(PointerDispatcher::mouseId);
    firing = firing && Input::KeyHeld(KeyCode::MouseLeft);

    const bool playing = GInputMgr::TouchEnable() && !GameMgr::GamePause();
    PlayerInputAdapter::HoldMoveStick(playing ? MoveOffset() : std::nullopt);
    PlayerInputAdapter::HoldAimStick(playing && firing ? AimOffset : nullptr);
    for (const auto& [key, command] : buttonKeys) {
        if (playing && Input::KeyPressed(key)) PlayerInputAdapter::Execute(command);
    }
}
