/*
 * Fires one bullet from whichever of twelve muzzles faces the target. The direction from the
 * weapon to the target becomes a code, the code a child's name, and that child's position the
 * start of the shot.
 */
#include "game/weapon/robots/Robot2SelfWeapon.h"

#include "game/core/Core.h"
#include "game/roles/animation/GDirectAnimaUtil.h"

REGISTER_COMPONENT(Robot2SelfWeapon);

namespace {

// By twelve-way direction code. The templates carry the muzzles under exactly these names.
const char* MuzzleName(std::uint8_t dir) {
    switch (dir) {
        case ConstDefine::DIR_F: return "DIR_F";
        case ConstDefine::DIR_B: return "DIR_B";
        case ConstDefine::DIR_R: return "DIR_R";
        case ConstDefine::DIR_L: return "DIR_L";
        case ConstDefine::DIR_FRU: return "DIR_FRU";
        case ConstDefine::DIR_FRD: return "DIR_FRD";
        case ConstDefine::DIR_BRU: return "DIR_BRU";
        case ConstDefine::DIR_BRD: return "DIR_BRD";
        case ConstDefine::DIR_BLU: return "DIR_BLU";
        case ConstDefine::DIR_BLD: return "DIR_BLD";
        // The small l belongs to the name looked up; changed here alone, the lookup would miss the
        // muzzle.
        case ConstDefine::DIR_FLU: return "DIR_FlU";
        case ConstDefine::DIR_FLD: return "DIR_FLD";
        default: return nullptr;
    }
}

}  // namespace

void Robot2SelfWeapon::ShootCast(Vector3 pos, const std::string& castTag) {
    if (bulletName.empty()) return;
    const Vector3 own = GetTransform()->Position();
    const Vector3 fire = GetWeaponeFireWorldPos(GDirectAnimaUtil::Get12DirByPos(own, pos));
    // The aim is taken again from the muzzle, so the shot passes through `pos` although the muzzle
    // is off centre.
    CreateBullet(bulletName, castTag, Normalized(Vector3(Vector2(pos - fire), 0)), fire);
}

Vector3 Robot2SelfWeapon::GetWeaponeFireWorldPos(std::uint8_t dir) {
    const char* name = MuzzleName(dir);
    const Ref<Transform> muzzle = name ? ShootFirePos()->Find(name) : nullptr;
    // An unknown code or a missing child falls back to the weapon's own position.
    return muzzle ? muzzle->Position() : GetTransform()->Position();
}
