/*
 * Keeps other bullets inactive under a holder transform until the cluster lets them go.
 * BulletDisappear launches them again, ClearSubBullets makes them disappear and Reset recycles
 * them, all three through Unload. DivideSubBullets instead frees the bullets that it finds under
 * the holder, and strikes them from the same list.
 */
#include "game/bullet/kinds/BulletMonster12.h"

#include "game/core/Core.h"

REGISTER_COMPONENT(BulletMonster12);

namespace {

constexpr int scatterDegrees = 30;
constexpr float scatterSpeedShare = 1.0f / 3;
constexpr float slowestScatter = 0.6f;
constexpr float divideSpeedPerUnit = 3;

}  // namespace

void BulletMonster12::Describe(Fields<BulletMonster12>& fields) {
    fields.Inherit<BulletBase>().Add("subTrans", &BulletMonster12::subTrans);
}

void BulletMonster12::OnEnable() {
    if (subTrans) subTrans->SetRotation(0);
}

void BulletMonster12::SetSubBullets(const std::vector<Ref<BulletBase>>& bullets) {
    // Taken even for an empty list, since DivideSubBullets scales by it. The cluster needs its
    // speed before this call.
    oriSpeed = speed;
    if (bullets.empty()) return;
    divieBullets.assign(bullets.begin(), bullets.end());
    for (const Ref<BulletBase>& bullet : bullets) {
        if (!bullet) continue;
        bullet->GetTransform()->SetParent(subTrans);
        bullet->SetActive(false);
        bullet->GetTransform()->SetLocalPosition({});
    }
}

std::vector<Ref<BulletBase>> BulletMonster12::Unload() {
    std::vector<Ref<BulletBase>> carried;
    // The list is emptied before any bullet is handled, so a call that leads back here finds
    // nothing to release twice. Bullets whose flight has ended meanwhile are left alone.
    for (const BulletFlight& bullet : std::exchange(divieBullets, {})) {
        if (!bullet) continue;
        bullet->GetTransform()->SetParent(nullptr, Keep::Local);
        carried.push_back(bullet);
    }
    return carried;
}

void BulletMonster12::ClearSubBullets() {
    for (const Ref<BulletBase>& bullet : Unload()) bullet->BulletDisappear();
}

void BulletMonster12::BulletDisappear() {
    for (const Ref<BulletBase>& bullet : Unload()) {
        GameMgr::AddBulletToObjectList(bullet->GetSceneObject());
        bullet->SetActive(true);
        bullet->SetWorldPosition(GetMassCenter());
        // Straight back, turned by -30 to 29 degrees.
        const float angle = AngleOf(-Vector2(direct)) + Random::Below(-scatterDegrees, scatterDegrees);
        // A bullet of speed 9 leaves at 1.8 to 3.
        const float scatterSpeed = bullet->speed * scatterSpeedShare * Random::Float(slowestScatter, 1);
        bullet->Shoot({DirectionOf(angle), 0}, scatterSpeed, -1, damage);
    }
    BulletBase::BulletDisappear();
}

void BulletMonster12::DivideSubBullets() {
    const Vector3 center = subTrans->Position();
    for (const Ref<BulletBase>& bullet : subTrans->GetComponentsInChildren<BulletBase>()) {
        // Struck off, or a later Unload would take hold of a bullet that already flies by itself.
        std::erase(divieBullets, BulletFlight(bullet));
        bullet->GetTransform()->SetParent(nullptr);
        const Vector3 position = bullet->GetMassCenter();
        bullet->SetDirect(position - center);
        bullet->SetWorldPosition(position);
        // With `oriSpeed` 2, a bullet 0.5 from the centre leaves at 3, and one at 1 leaves at 6.
        bullet->SetSpeed(oriSpeed * divideSpeedPerUnit * Util::DistanceReal(center, position));
    }
}

void BulletMonster12::Reset() {
    for (const Ref<BulletBase>& bullet : Unload()) bullet->Recycle();
    oriSpeed = 0;
    BulletBase::Reset();
}
