/*
 * Beams are taken from the bullet pool and hung between two transforms; a new beam joins no list
 * by itself, so RemoveBullets and BeamCount know only those handed to AddLineBulletList.
 */
#include "game/weapon/robots/Robot4SelfWeapon.h"

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(Robot4SelfWeapon);

void Robot4SelfWeapon::Describe(Fields<Robot4SelfWeapon>& fields) {
    fields.Inherit<EnemyWeaponBase>().Add("lineBulletPath", &Robot4SelfWeapon::lineBulletPath, Names::Template);
}

Ref<BulletBase> Robot4SelfWeapon::CreateLineBullet(Ref<Transform> head, Ref<Transform> end) {
    if (lineBulletPath.empty() || !head || !end) return {};
    const Ref<BulletBase> beam = CreateBullet(lineBulletPath, ConstDefine::PlayerTag, {}, head->Position());
    if (beam) beam->SetHeadAndEndTrans(head, end);
    return beam;
}

Ref<BulletBase> Robot4SelfWeapon::CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3,
                                               Vector3) {
    // Direction and position go unused: a beam gets its place from SetHeadAndEndTrans afterwards.
    const Ref<BulletBase> bullet = BulletBase::Take(bulletPath);
    if (!bullet) return {};
    bullet->SetCastTag(castTag);
    bullet->SetOwner(Owner());
    return bullet;
}

void Robot4SelfWeapon::RemoveBullets() {
    // The list is emptied before the first beam fades, so a beam is never faded twice from here.
    for (const BulletFlight beam : std::exchange(bullets, {})) {
        if (beam && beam->ActiveInHierarchy()) beam->DisappearAnimation();
    }
}

int Robot4SelfWeapon::BeamCount() const {
    // Entries whose flight has ended stay listed until RemoveBullets, so the size of the list
    // would count too many.
    return static_cast<int>(std::ranges::count_if(bullets, [](const BulletFlight& beam) { return bool(beam); }));
}
