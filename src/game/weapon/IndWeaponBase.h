// A gun that can be picked up, by the player or by an enemy: clip and reserve, rate of fire, recoil, reload, muzzle
// flash, and the effects of being taken and put down. Sends "PlayerReloadGun" [gun] when the player's clip is filled.
#pragma once

#include "game/core/audio/AudioShotClipStu.h"
#include "game/weapon/GWeaponBase.h"

class ClipPlayer;
class GFrameAnimaController;
class GGunController;
class GGunHandAnimation;
class SpriteRenderer;

class IndWeaponBase : public GWeaponBase {
public:
    using GWeaponBase::OpenFireLight;
    using GWeaponBase::ShootCast;

    static void Describe(Fields<IndWeaponBase>& fields);

    IndWeaponBase() { weight = 1000; }

    void SetBulletCount(int value) override { bulletCount = std::max(value, 0); }
    void SetBulletLimit(int value) override;
    int _BulletClipCount() const override { return std::max(bulletClipCount, 0); }
    int _BulletClipLimit() const override { return std::max(bulletClipLimit, 1); }

    // One pull of the trigger.
    void ShootCast(Vector3 pos, const std::string& castTag) override;
    bool CheckValidBornPos(Vector3 pos) override;

    // ReloadGun plays the reload, and ReloadClip fills the clip at once. Neither costs any of the reserve.
    virtual void ReloadGun();
    void ReloadClip() override;

    // Destroys the gun if its reserve is used up.
    virtual void WeaponState();

    void PickUp();
    void CreateGunPickAnima();
    void WeaponeSetUI() {}
    void HandGun() override;
    void SetHandSprite(const Sprite* sprite) override;
    void HideGun() override { SetActive(false); }
    void CloseWeapon() override;

    // Lets the gun fall to the floor of the room, with its own numbers again.
    void DropWeapon() override;

    void RecieveTargetV3(Vector3 pos) override;
    void AutoFAB(Vector3 pos) override;
    void RecRoleFrontOrBehind(bool value) override;
    float ShootAngle() const override;

    Ref<SpriteRenderer> MRender() override;
    const Sprite* OriginalSprite() const { return originalSprite; }  // The gun at rest.
    Ref<Material> RenderMat() override;
    Ref<GFrameAnimaController> AnimaController() const { return animaController; }
    void OutlineCtr(bool value) override;
    void OpenFireLight(const std::string& path, Vector3 dir) override;

    // The kick of the whole gun, and the frames of its picture.
    void GunAnimationPlay(const std::string& name);
    virtual void GunAnimationPlay();
    virtual void GunFrameAnimationPlay();

    AudioShotClipStu shootClip;
    AudioShotClipStu reloadClip;
    AudioShotClipStu triggerClip;  // The end of a reload.

protected:
    void OnCreate() override;
    void OnFrame() override;

    // The steps of a trigger pull that the kinds of gun replace.
    virtual void OnEmptyClip();
    virtual Bullets FireVolleys(Vector3 pos, const std::string& castTag);

    void CloseFireGate();
    void PushHolderBack();

    // Plays "RELOADING" and then fills the clip. A gun without that clip does not begin.
    void PlayReload(std::function<void(int frame)> onFrame, std::function<void()> onEnd = {});
    bool HasReloadAnimation() const;
    void FinishReload();
    void ReturnToRest();

    Ref<GFrameAnimaController> animaController;
    Ref<GGunController> gunController;
    Ref<Transform> gunTrans;  // The part that turns.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ClipPlayer> gunAnimation;
    Ref<GGunHandAnimation> gunHandAnimation;
    const Sprite* originalSprite = nullptr;

private:
    void ClickEmpty(Vector3 pos);
    void CoolDown(float seconds);
    void Land();
};
