/*
 * Fires twenty shots in a single call, each with its own random direction and starting point, and
 * registers the larva's weapon too.
 */
#include "game/weapon/monsters/NMonster5Weapon.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(NMonster5Weapon);
REGISTER_COMPONENT(NMonster5ChildWeapon);

namespace {

constexpr int scatterShots = 20;
constexpr Vector2 scatterBox{0.1f, 0.05f};  // Half its width and height.

}  // namespace

void NMonster5Weapon::CruelShootCast(Ref<Transform>, Vector3 startPos, const std::string& castTag) {
    for (int shot = 0; shot < scatterShots; ++shot) {
        const Vector2 dir = Util::GetPosByAngle(Random::Float(0.0f, 360.0f));
        const float x = Random::Float(-scatterBox.x, scatterBox.x);
        const float y = Random::Float(-scatterBox.y, scatterBox.y);
        // Offset and direction are rolled separately, so a shot may cross the middle on its way.
        DefuseWhenRoomIsWon(GetBulletsByFire(castTag, Vector3(dir, 0), startPos + Vector3(x, y, 0)));
    }
}
