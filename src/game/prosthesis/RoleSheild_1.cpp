/*
 * Plays the life of a shield bubble as a chain of clips: "CREATE" leads into "IDLE", and "DIE"
 * ends with the return to the pool. Destroy is reached from the owner or from the optional timer.
 */
#include "game/prosthesis/RoleSheild_1.h"

#include "game/core/Core.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(RoleSheild_1);

void RoleSheild_1::Create(Vector3 pos, float delay) {
    SetActive(true);
    GetTransform()->SetPosition(pos);
    const auto clips = GetComponent<GFrameAnimaController>();
    if (!clips) return;

    AudioMgr::PlayOneShoot("sheild_1_Create");
    clips->PlayFrameAnimaByTypeOnce("CREATE", [clips] { clips->PlayFrameAnimaByType("IDLE"); });
    if (delay > 0) GBehaviourExtension::TimeCorCall(this, delay, [this] { Destroy(); });
}

void RoleSheild_1::Destroy() {
    Clean();
    const auto clips = GetComponent<GFrameAnimaController>();
    if (!clips) return;

    AudioMgr::PlayOneShoot("sheild_1_Die");
    clips->PlayFrameAnimaByTypeOnce("DIE", [this] {
        // The owner may have made the bubble a child of a role; it has to leave that role before
        // it is pooled.
        GetTransform()->SetParent(nullptr);
        Recycle();
    });
}

void RoleSheild_1::FadeView(float alpha) {
    if (const auto clips = GetComponent<GFrameAnimaController>()) clips->FadeSpriteRender(alpha);
}
