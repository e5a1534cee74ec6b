/*
 * Puts a death animation between the end of the flight and the pool. BulletDisappear marks the
 * bullet as dying and leads to FinishDying, at once or when the clip ends; a bullet marked
 * `destroyWhenDie` is destroyed instead.
 */
#include "game/bullet/kinds/RoleBullet.h"

#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(RoleBullet);

void RoleBullet::Describe(Fields<RoleBullet>& fields) {
    fields.Inherit<BulletBase>().Add("deathAnimaName", &RoleBullet::deathAnimaName);
}

Ref<GFrameAnimaController> RoleBullet::FrameAniam() {
    if (!frameAnima) frameAnima = GTransformExtensions::GetOrAddComponent<GFrameAnimaController>(this);
    return frameAnima;
}

void RoleBullet::BulletDisappear() {
    // An idle, inactive bullet has been returned already, and must not be announced and recycled
    // again.
    const bool isInPool = state == BulletState::IDLE && !ActiveSelf();
    if (isInPool) return;

    state = BulletState::NONE;
    if (destroyWhenDie) {
        AnnounceDisappearance();
        GetSceneObject()->Destroy();
    } else if (recyclePath.empty()) {
        return;
    } else if (deathAnimaName.empty()) {
        FinishDying();
    } else {
        FrameAniam()->PlayFrameAnimaByTypeOnce(deathAnimaName, [this] { FinishDying(); });
    }
}

void RoleBullet::FinishDying() {
    // Whoever hears the announcement may recycle the bullet, and a second Recycle would then
    // strike its next flight.
    const BulletFlight flight(this);
    AnnounceDisappearance();
    if (flight) Recycle();
}

void RoleBullet::Reset() {
    // Cleared away in mid-death: the rest of that animation does not belong to the next flight.
    if (state == BulletState::NONE && frameAnima && frameAnima->IsPlaying()) {
        // Cleared before the pause, so that FinishDying cannot be called from this clip later.
        frameAnima->ReplaceFinishCallBack({});
        frameAnima->Pause();
    }
    BulletBase::Reset();
}
