// The gauge of the player's gun: its picture, a bar and a count, which all show how full the clip is.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/base/UIBase.h"

class GWeaponBase;

class UIGunInfo : public UIBase {
public:
    static void Describe(Fields<UIGunInfo>& fields);

    void UpdateGunInfo(int bulletCount, int bulletLimit, bool overHeat);

private:
    void OnCreate() override;

    void OnHoldGun(const Payload& msg);
    void OnReloadGun(const Payload& msg);
    void OnShoot(const Payload& msg);
    void OnItemsChanged(const Payload& msg);
    void OnOverheat(const Payload& msg);
    void ShowGun(Ref<GWeaponBase> gun);

    Ref<Label> bulletCountText;
    Ref<Image> gunLightImg, gunBackImg;
    Ref<Image> lineForeRender, lineBackRender;

    float lineHeight = 0;  // Of the bar with a full clip.
    Ref<GWeaponBase> currentWeaponGun;
};
