/*
 * Carries a trigger pull from the fire gate to the last bullet, and runs the reload that refills
 * the clip. ShootCast closes the gate, fires its volleys, takes one round from the clip, announces
 * the shot and then lets WeaponState remove a gun whose reserve is gone. OnFrame opens the gate
 * again through the shared canShoot and m_Time, and lets the heat drain. PlayReload raises
 * reloading, which holds off the trigger until FinishReload has filled the clip. Shots and reloads
 * both end in ReturnToRest, which puts the resting picture back.
 */
#include "game/weapon/IndWeaponBase.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/time/ClipPlayer.h"
#include "game/bullet/BulletBase.h"
#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/screen/PureColorRender.h"
#include "game/prosthesis/EntityFallScript.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/RolePackage.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/ui/hud/UIManager.h"
#include "game/weapon/GGunController.h"
#include "game/weapon/GGunHandAnimation.h"

REGISTER_COMPONENT(IndWeaponBase);

namespace {

constexpr float shortestInterval = 0.02f;
constexpr float muzzleClearance = 0.1f;
constexpr float pushPerRecoil = 0.01f;
constexpr float shotSoundSpacing = 0.05f;
constexpr float overheatedCooling = 4;  // A second.
constexpr float ordinaryCooling = 2;
constexpr float silhouetteSeconds = 0.15f;
constexpr Vector3 dropVelocity{0, 1.5f, 0};
constexpr Vector3 dropToFloor{0, -0.1f, 0};

}  // namespace

void IndWeaponBase::Describe(Fields<IndWeaponBase>& fields) {
    fields.Inherit<GWeaponBase>()
        .Add("shootClip", &IndWeaponBase::shootClip)
        .Add("reloadClip", &IndWeaponBase::reloadClip)
        .Add("triggerClip", &IndWeaponBase::triggerClip)
        .Add("animaController", &IndWeaponBase::animaController)
        .Add("gunController", &IndWeaponBase::gunController)
        .Add("gunTrans", &IndWeaponBase::gunTrans)
        .Add("spriteRenderer", &IndWeaponBase::spriteRenderer)
        .Add("gunAnimation", &IndWeaponBase::gunAnimation)
        .Add("gunHandAnimation", &IndWeaponBase::gunHandAnimation)
        .Add("originalSprite", &IndWeaponBase::originalSprite);
}

// A gun may be taken, aimed and fired in the frame that makes it, so it finds its parts at once.
void IndWeaponBase::OnCreate() {
    GWeaponBase::OnCreate();
    // Each lookup fills a field only if it is still empty, so a part named through Describe wins
    // over the one found here.
    if (!gunController) gunController = GetComponent<GGunController>();
    if (!animaController) animaController = GetComponent<GFrameAnimaController>();
    if (!gunTrans) gunTrans = GetTransform()->Find("gun");
    if (!spriteRenderer) spriteRenderer = MRender();
    if (!gunAnimation) gunAnimation = GetComponent<ClipPlayer>();
    if (!gunHandAnimation) gunHandAnimation = GetComponent<GGunHandAnimation>();
    // Must follow the search for spriteRenderer, and come before any shot changes the picture,
    // since ReturnToRest shows this sprite again.
    if (!originalSprite && spriteRenderer) originalSprite = spriteRenderer->GetSprite();
}

void IndWeaponBase::OnFrame() {
    const float seconds = ConstDefine::GetDeltaTime(unScaleTime);
    if (!canShoot) {
        m_Time += seconds;
        // An interval below 0.02 s counts as 0.02 s. With shootInterval 0 and frames of 1/60 s,
        // the gate opens on the second frame, at about 0.033 s. The time left over is dropped, not
        // carried into the next wait.
        if (m_Time >= std::max(shootInterval, shortestInterval)) {
            m_Time = 0;
            canShoot = true;
        }
    }
    if (gunOverheatValue > 0) CoolDown(seconds);
}

// Heat drains twice as fast once the gun has overheated: a value of 8 takes 2 seconds instead of
// 4. The overheated flag is cleared only when the value reaches zero, so a gun that is merely
// cooler still refuses to fire.
void IndWeaponBase::CoolDown(float seconds) {
    gunOverheatValue -= seconds * (isGunOverheat ? overheatedCooling : ordinaryCooling);
    if (isGunOverheat && gunOverheatValue <= 0) SetIsGunOverheat(false);
}

void IndWeaponBase::SetBulletLimit(int value) {
    bulletLimit = std::max(value, 0);
    // Lowering the limit trims the reserve with it: 100 rounds under a new limit of 80 become 80.
    // Raising it adds no rounds.
    bulletCount = std::min(bulletCount, bulletLimit);
}

// ---- The trigger

void IndWeaponBase::ShootCast(Vector3 pos, const std::string& castTag) {
    if (!canShoot || reloading) return;
    // The gate is tested once, before the loop, so closing it in the first shot does not hold back
    // the others of the same pull. With chargeShootCount at 3 and two rounds in the clip, two
    // shots are fired and OnEmptyClip runs once.
    for (int shot = 0; shot < chargeShootCount; ++shot) {
        if (BulletClipCount() <= 0) {
            OnEmptyClip();
            continue;
        }
        if (CurrentBulletName().empty()) continue;
        // Closed before the overheat test, so that the empty clicks of an overheated gun also keep
        // to the rate of fire.
        CloseFireGate();
        if (isGunOverheat) return ClickEmpty(pos);

        Msg::WeaponShootBegin.Send(this);
        GunAnimationPlay();
        GunFrameAnimationPlay();
        PushHolderBack();
        const Bullets bullets = FireVolleys(pos, castTag);
        // One round pays for the whole shot, however many volleys it had. It is taken before
        // WeaponShoot is sent, so listeners get the count that remains.
        SetBulletClipCount(BulletClipCount() - 1);
        Msg::WeaponShoot.Send(this, BulletClipCount(), BulletClipLimit(), bullets);
        WeaponState();
    }
}

void IndWeaponBase::OnEmptyClip() {
    Log::Info("Please press R to reload");
}

GWeaponBase::Bullets IndWeaponBase::FireVolleys(Vector3 pos, const std::string& castTag) {
    Bullets bullets;
    // Each volley asks for its own direction, so the spread is applied anew every time, and the
    // flash is given the same direction as the bullets.
    for (int volley = 0; volley < shootRoundCount; ++volley) {
        AudioMgr::PlayOneShoot(shootClip.assetPath, shootClip.volume, "ShootCast", shotSoundSpacing);
        const Vector3 dir = GetShootDirByPos(pos, gunRandomMess);
        OpenFireLight(fireLight, dir);
        Append(bullets, GetBulletsByFire(castTag, dir, GetWeaponeFireWorldPos()));
    }
    return bullets;
}

// Goes through the motions of a shot, with kick, frames and flash, but makes no bullets and leaves
// the clip as it was.
void IndWeaponBase::ClickEmpty(Vector3 pos) {
    GunAnimationPlay();
    GunFrameAnimationPlay();
    OpenFireLight(fireLight, GetShootDirByPos(pos, gunRandomMess));
    AudioMgr::PlayOneShoot("shootEmpty");
}

void IndWeaponBase::CloseFireGate() {
    m_Time = 0;
    canShoot = false;
}

void IndWeaponBase::PushHolderBack() {
    // The push runs against the barrel's angle, not the direction of the bullets, so spread does
    // not affect it. A recoil of 20 scales that direction by 0.2. Without gunTrans the angle would
    // be a meaningless 0, hence the test.
    if (_roleActionListen && gunTrans) _roleActionListen->Thrust(-DirectionOf(ShootAngle()) * recoil * pushPerRecoil);
}

bool IndWeaponBase::CheckValidBornPos(Vector3 pos) {
    return IsClearOfWalls(pos, muzzleClearance);
}

// Looks at the reserve, not the clip: an empty clip with rounds in reserve keeps the gun. An
// enemy's gun is destroyed without touching the weapon display or calling DropGun.
void IndWeaponBase::WeaponState() {
    if (BulletCount() > 0) return;
    const bool isEnemys = OwnerRoleType() == RoleTypeEnum::ENEMY;
    if (const auto display = UIManager::Instance(); display && !isEnemys) display->SetWeaponInfo(nullptr, -1);
    GetSceneObject()->Destroy();
    if (_roleActionListen && !isEnemys) _roleActionListen->DropGun(this);
}

// ---- Reloading

void IndWeaponBase::ReloadGun() {
    if (reloading) return;
    // Tested before the sound, so a gun without the animation fills its clip at once and silently.
    if (!HasReloadAnimation()) return ReloadClip();
    AudioMgr::PlayOneShoot(reloadClip);
    PlayReload(
        [this](int frame) {
            if (gunHandAnimation) gunHandAnimation->PlayHandSmaple(frame);
        },
        [this] { AudioMgr::PlayOneShoot(triggerClip); });
}

bool IndWeaponBase::HasReloadAnimation() const {
    return animaController && animaController->AnimationTypeIsExist(ConstDefine::GunReload);
}

// The flag goes up before the animation starts, which blocks both the trigger and a second reload.
// At the end, onEnd runs while the clip is still unfilled.
void IndWeaponBase::PlayReload(std::function<void(int frame)> onFrame, std::function<void()> onEnd) {
    if (reloading || !HasReloadAnimation()) return;
    reloading = true;
    animaController->PlayEveryFrameCallAnimaByType(ConstDefine::GunReload, 1, std::move(onFrame), [this, onEnd] {
        if (onEnd) onEnd();
        FinishReload();
    });
}

// The trigger is released last, once the clip is full and the gun and hands are back in place.
void IndWeaponBase::FinishReload() {
    ReloadClip();
    ReturnToRest();
    reloading = false;
}

// _BulletClipLimit never gives less than 1, so even a gun with a clip limit of 0 gets one round.
void IndWeaponBase::ReloadClip() {
    SetBulletClipCount(_BulletClipLimit());
    if (OwnerRoleType() == RoleTypeEnum::PLAYER) Msg::PlayerReloadGun.Send(this);
}

// ---- Being taken and put down

void IndWeaponBase::PickUp() {
    SetState(GoodState::EQUIP);
    CreateGunPickAnima();
    OutlineCtr(false);
}

void IndWeaponBase::CreateGunPickAnima() {
    const Ref<Transform> massCenter = GetTransform()->Find("gunMassCenter");
    const Vector3 center = (massCenter ? massCenter : GetTransform())->Position();
    PooledEffects::PlayOnce("prefabs/common/GunPickUpAnima", "gunSmoke", center);
    if (!spriteRenderer) return;

    // The silhouette copies the place, angle and current sprite of the gun. The callback holds the
    // centre by value, so the light appears where the gun was taken, even if its holder has moved
    // on.
    const auto silhouette = Util::RecycleObjCreateByTime(PureColorRender::prefabPath, silhouetteSeconds, [center] {
        PooledEffects::PlayOnce("prefabs/common/GunPickUpLightAnima", "gunLight", center);
    });
    if (!silhouette) return;
    silhouette->GetTransform()->SetPosition(spriteRenderer->GetTransform()->Position());
    silhouette->GetTransform()->SetRotation(spriteRenderer->GetTransform()->Rotation());
    silhouette->GetComponent<PureColorRender>()->SetRenderSprite(spriteRenderer->GetSprite());
}

void IndWeaponBase::HandGun() {
    if (gunController) gunController->HandGun();
    PickTipTouch()->SetActive(false);
}

void IndWeaponBase::CloseWeapon() {
    WeaponDisable();
    HideGun();
}

void IndWeaponBase::DropWeapon() {
    GWeaponBase::DropWeapon();
    if (const auto package = Owner() ? Owner()->GetComponent<RolePackage>() : nullptr)
        GProsthesisAbs::TakeWornItemsFrom(*package, this);
    // Undoes what worn items changed, once they have been taken from the holder's package, so the
    // gun does not carry those numbers to whoever picks it up next.
    RestoreOwnStats();
    SetEnabled(true);  // A dying holder switches its gun off.
    SetState(GoodState::FREE);

    Transform& transform = *GetTransform();
    transform.SetLocalScale(Vector3(1));
    // Aims at a point one unit to the right, so the gun falls level whatever its holder was aiming
    // at.
    RecieveTargetV3(transform.Position() + Vector3(1, 0, 0));
    EntityFallScript::Drop(this, dropVelocity, transform.Position() + dropToFloor, [this] { Land(); });
}

// Runs when the fall is over: the depth is worked out again for the final position before the
// controller is told of the drop.
void IndWeaponBase::Land() {
    GetTransform()->SetPosition(Util::WorldPosTranslateZ(GetTransform()->Position()));
    if (gunController) gunController->DropGun();
}

// ---- Aim, pictures and effects

void IndWeaponBase::RecieveTargetV3(Vector3 pos) {
    if (gunController) gunController->RecieveTargetV3(pos);
}

void IndWeaponBase::AutoFAB(Vector3 pos) {
    if (gunController) gunController->AutoGunFrontOrBehind(pos);
}

void IndWeaponBase::RecRoleFrontOrBehind(bool value) {
    if (gunController) gunController->RecRoleFrontOrBehind(value);
}

void IndWeaponBase::SetHandSprite(const Sprite* sprite) {
    if (gunController) gunController->SetHandSprite(sprite);
}

float IndWeaponBase::ShootAngle() const {
    return gunTrans ? gunTrans->Rotation() : 0;
}

Ref<SpriteRenderer> IndWeaponBase::MRender() {
    const Ref<Transform> picture = GetTransform()->Find("gun/render/render");
    return picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
}

Ref<Material> IndWeaponBase::RenderMat() {
    return MRender() ? MRender()->GetMaterial() : nullptr;
}

void IndWeaponBase::OutlineCtr(bool value) {
    if (spriteRenderer) spriteRenderer->GetMaterial()->SetKeyword("OUTBASE_ON", value);
}

// The direction is ignored: the flash sits at the muzzle and turns with the barrel. It plays once
// and then goes back to the pool under the same path it was taken from.
void IndWeaponBase::OpenFireLight(const std::string& path, Vector3) {
    const Ref<SceneObject> flash = PooledEffects::Show(path, GetWeaponeFireWorldPos(), ShootAngle());
    if (!flash) return;
    const auto controller = flash->GetComponent<GFrameAnimaController>();
    controller->PlayFrameAnimaByIndexOnce(0, controller->ReturnToPoolCall(path));
}

void IndWeaponBase::GunAnimationPlay(const std::string& name) {
    if (gunAnimation && gunAnimation->HasClip(name)) gunAnimation->Play(name);
}

void IndWeaponBase::GunAnimationPlay() {
    if (gunAnimation) gunAnimation->Play();
}

void IndWeaponBase::GunFrameAnimationPlay() {
    if (animaController) animaController->PlayFrameAnimaByTypeOnce(ConstDefine::GunShot, [this] { ReturnToRest(); });
}

// Either part may be missing, and the other is still restored.
void IndWeaponBase::ReturnToRest() {
    if (spriteRenderer && originalSprite) spriteRenderer->SetSprite(originalSprite);
    if (gunHandAnimation) gunHandAnimation->RecHand();
}
