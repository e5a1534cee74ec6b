/*
 * Draws the clip of the gun in hand as a partly filled picture, a bar and a count. Messages about
 * holding, reloading, shooting, items and heat all end in UpdateGunInfo, which redraws everything
 * from the numbers it is given. ShowGun also remembers the gun, and the shot and heat handlers
 * compare against that to ignore other guns.
 */
#include "game/ui/hud/UIGunInfo.h"

#include "game/core/Core.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/roles/RolePackage.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(UIGunInfo);

namespace {

struct GaugeColors {
    Color gun, bar, back, text;
};

constexpr Color grey = Color::FromHex(0x898989), hot = Color::FromHex(0xff3c3c);
constexpr GaugeColors plenty{Color::White(), Color::White(), grey, Color::White()};
constexpr GaugeColors low{Color::FromHex(0xfd6c6c), Color::FromHex(0xff5a5a), grey, Color::White()};
constexpr GaugeColors overheated{hot, hot, Color::FromHex(0xa65555), hot};
constexpr float lowShare = 0.3f;

}  // namespace

void UIGunInfo::Describe(Fields<UIGunInfo>& fields) {
    fields.Inherit<UIBase>()
        .Add("bulletCountText", &UIGunInfo::bulletCountText)
        .Add("gunLightImg", &UIGunInfo::gunLightImg)
        .Add("gunBackImg", &UIGunInfo::gunBackImg)
        .Add("lineForeRender", &UIGunInfo::lineForeRender)
        .Add("lineBackRender", &UIGunInfo::lineBackRender);
}

void UIGunInfo::OnCreate() {
    UIBase::OnCreate();
    // The full height is read before the first update shrinks the bar. Reading it later would make
    // a partly empty clip count as full.
    lineHeight = lineForeRender->Rect()->Height();
    MessageCenter::RegisterResquest(Msg::PlayerGetGun, {this, [this] { Open(); }});
    MessageCenter::RegisterResquest(Msg::PlayerHoldGun, {this, &UIGunInfo::OnHoldGun});
    MessageCenter::RegisterResquest(Msg::PlayerReloadGun, {this, &UIGunInfo::OnReloadGun});
    MessageCenter::RegisterResquest(Msg::WeaponShoot, {this, &UIGunInfo::OnShoot});
    MessageCenter::RegisterResquest(Msg::RoleEquipPro, {this, &UIGunInfo::OnItemsChanged});
    MessageCenter::RegisterResquest(Msg::RoleDropPro, {this, &UIGunInfo::OnItemsChanged});
    MessageCenter::RegisterResquest(Msg::GunOverheat, {this, &UIGunInfo::OnOverheat});
    MessageCenter::RegisterOneResquest(Msg::ClearGameAsset, {this, &UIGunInfo::Close});
}

void UIGunInfo::UpdateGunInfo(int bulletCount, int bulletLimit, bool overHeat) {
    // The limit is checked first because it is the divisor. The share is clamped but the text is
    // not: 35 of 30 fills the gauge once and reads "35/30".
    const float share = bulletLimit > 0 ? Clamp01(static_cast<float>(bulletCount) / bulletLimit) : 0;
    bulletCountText->SetText(std::to_string(bulletCount) + "/" + std::to_string(bulletLimit));
    gunLightImg->SetFillAmount(share);
    lineForeRender->Rect()->SetHeight(lineHeight * share);

    // Heat wins over a low clip. The low colours include the boundary: 9 of 30 is a share of 0.3
    // and counts as low, while 10 of 30 does not.
    const GaugeColors& colors = overHeat ? overheated : share <= lowShare ? low : plenty;
    gunLightImg->SetColor(colors.gun);
    lineForeRender->SetColor(colors.bar);
    gunBackImg->SetColor(colors.back);
    lineBackRender->SetColor(colors.back);
    bulletCountText->SetColor(colors.text);
}

void UIGunInfo::ShowGun(Ref<GWeaponBase> gun) {
    currentWeaponGun = gun;
    UpdateGunInfo(gun->_BulletClipCount(), gun->_BulletClipLimit(), gun->IsGunOverheat());
}

void UIGunInfo::OnHoldGun(const Payload& msg) {
    const auto gun = Msg::PlayerHoldGun.Get<0>(msg);
    if (!gun) return;
    const Sprite* picture = GAtlasSpriteLoad::LoadAtlasSprite("atlas/uiAtlas", gun->GunID() + "_UI");
    // Both images get the same picture; the front one is cut to the share, and the back one shows
    // through where it is missing.
    gunLightImg->SetSprite(picture);
    gunBackImg->SetSprite(picture);
    ShowGun(gun);
}

void UIGunInfo::OnReloadGun(const Payload& msg) {
    if (const auto gun = Msg::PlayerReloadGun.Get<0>(msg)) ShowGun(gun);
}

void UIGunInfo::OnShoot(const Payload& msg) {
    const auto gun = Msg::WeaponShoot.Get<0>(msg);
    // Shots by other roles arrive here too, so the gun must be both the remembered one and the
    // player's.
    if (msg.Size() >= 2 && gun && gun == currentWeaponGun && gun->OwnerRoleType() == RoleTypeEnum::PLAYER) ShowGun(gun);
}

void UIGunInfo::OnItemsChanged(const Payload& msg) {
    // Equipping and dropping share this handler, so both messages must carry the same fields in
    // the same order.
    const auto [item, package] = Msg::RoleEquipPro.Read(msg);
    if (!item || !package || item->OwnerRoleType() != RoleTypeEnum::PLAYER) return;
    // Reads the gun in hand from the package, because the message names an item and not the gun.
    // The remembered gun stays unchanged.
    if (const auto gun = package->CurrentHandGun())
        UpdateGunInfo(gun->_BulletClipCount(), gun->_BulletClipLimit(), false);
}

void UIGunInfo::OnOverheat(const Payload& msg) {
    const auto [overheated, gun] = Msg::GunOverheat.Read(msg);
    // The heat comes from the message and not from the gun. The local name hides the colour set of
    // the same name.
    if (gun && gun == currentWeaponGun) UpdateGunInfo(gun->BulletClipCount(), gun->BulletClipLimit(), overheated);
}
