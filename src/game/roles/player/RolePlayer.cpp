/*
 * Joins the player's parts together and turns input, hub messages and caught goods into actions.
 * Creation publishes the role and subscribes to the probe; the first frame fills in the HUD before
 * it starts listening to the hub and to input. Goods arrive by walking over them or by the pick
 * button, and both ways go through TakeGun and TakeItem. A change of gun ends in GetWeapon, which
 * lets go of the old gun before it sets up the new one and announces it.
 */
#include "game/roles/player/RolePlayer.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/CachedComponent.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/animation/GDirectAnimaUtil.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/roles/player/GRaycastCollider.h"
#include "game/ui/hud/UIManager.h"
#include "game/weapon/IndWeaponBase.h"

REGISTER_COMPONENT(RolePlayer);

void RolePlayer::Describe(Fields<RolePlayer>& fields) {
    fields.Add("walkSmokePath", &RolePlayer::walkSmokePath, Names::Template)
        .Add("stepInterval", &RolePlayer::stepInterval)
        .Add("centerTrans", &RolePlayer::centerTrans)
        .Add("raycastCollider", &RolePlayer::raycastCollider)
        .Add("gFrameAnimaController", &RolePlayer::gFrameAnimaController);
}

Ref<PlayerRoleProperty> RolePlayer::GetPlayerRoleProperty() {
    return CachedComponent(roleProperty, this);
}

Ref<PlayerRolePackage> RolePlayer::Package() {
    return CachedComponent(rolePackage, this);
}

void RolePlayer::OnCreate() {
    RoleInfoMgr::AddRoleInfo(GetRoleID(), GetPlayerRoleProperty());
    RoleInfoMgr::SetMainPlayer(GetPlayerRoleProperty());
    // The probe offers no way to unregister, so the callback holds a Ref and tests it before it
    // touches the player.
    raycastCollider->RegisterMsg([self = Ref(this)](const std::string& name, const Payload& objs) {
        if (self && name == GRaycastCollider::goodsMessage)
            self->OnGoodsCaught(Util::ObjConvertT<SceneObject>(objs, 0));
    });
}

void RolePlayer::OnFirstFrame() {
    // The HUD has its references before the hearts are announced and before input can act. Without
    // a HUD the player still starts up.
    if (const auto hud = UIManager::Instance()) {
        hud->roleHashCode = GetRoleID();
        hud->roleProperty = GetPlayerRoleProperty();
        hud->playerRolePackage = Package();
    }
    if (!gFrameAnimaController) gFrameAnimaController = GetComponent<GFrameAnimaController>();
    ListenToHub();
    GetPlayerRoleProperty()->AnnounceHeart();
    ListenToInput();
}

void RolePlayer::OnFrame() {
    // A pause also stops the probe, so nothing hurts the player, is caught or counts as entered or
    // left meanwhile.
    if (GameMgr::GamePause()) return;
    VelocityCal();
    PlayRoleAnima();
    raycastCollider->HitAnalyzeUpdate();
}

void RolePlayer::ClearSelf() {
    GTransformExtensions::ClearRegisterAllMsg(this);
    GBehaviourExtension::TimeCorRemoveAndStopAll(this);
    // The role property's timers are filed under their own owner, so clearing those of the player
    // would not stop them.
    GBehaviourExtension::TimeCorRemoveAndStopAll(roleProperty);
    Tweens::KillTarget(GetTransform());
}

// ---- Input

void RolePlayer::ListenToInput() {
    using enum PlayerInputAdapter::PlayerInputType;
    const auto on = [this](PlayerInputAdapter::PlayerInputType command, auto call) {
        PlayerInputAdapter::RegisterEvent(command, {this, call});
    };

    on(MAGIC, [this] {
        if (const auto skills = RoleInfoMgr::GetProsthesisSkillMgr(GetRoleID())) skills->TriggerNextSkill();
    });
    on(SHOOT, [this](const Boxed& offset) { Shoot(Util::ObjConvertObj<Vector3>(offset)); });
    on(SHOOTBEGIN, &RolePlayer::ShootBegin);
    on(SHOOTSTOP, [this](const Boxed& pos) { ShootStop(Util::ObjConvertObj<Vector3>(pos)); });
    on(RELOAD, &RolePlayer::Reload);
    on(PICK, &RolePlayer::OnPickButton);
    on(JUMP, &RolePlayer::Dash);

    PlayerInputAdapter::SetCursorDirectionCall({this, &RolePlayer::FaceFlick});
    PlayerInputAdapter::SetCursorAttackCall({this, &RolePlayer::Aim});
    PlayerInputAdapter::SetJoyAutoShootCall({this, &RolePlayer::AutoAim});
    PlayerInputAdapter::FrameCall().Add({this, &RolePlayer::Move});

    // Each direction sets one axis and keeps the other, which makes diagonals: with moveDelta at
    // (0, 1), RIGHT steers to (1, 1). MOVE replaces both.
    on(RIGHT, [this] { Steer({1, moveDelta.y}); });
    on(LEFT, [this] { Steer({-1, moveDelta.y}); });
    on(UP, [this] { Steer({moveDelta.x, 1}); });
    on(DOWN, [this] { Steer({moveDelta.x, -1}); });
    on(MOVE, [this](const Boxed& offset) { Steer(Util::ObjConvertObj<Vector2>(offset)); });
}

// ---- Messages

void RolePlayer::ListenToHub() {
    GTransformExtensions::RegisterMsg(this, Msg::EnemyDied, &RolePlayer::OnEnemyDied);
    GTransformExtensions::RegisterMsg(this, Msg::MachineTakeProsthesisDrop, &RolePlayer::OnMachineDropsItem);
    GTransformExtensions::RegisterMsg(this, Msg::MachineTakeProsthesisRemove, &RolePlayer::OnMachineTakesItem);
    GTransformExtensions::RegisterMsg(this, Msg::UIViewOpen, &RolePlayer::OnViewOpen);
    GTransformExtensions::RegisterMsg(this, Msg::RoomInitBornPosition, &RolePlayer::OnBornPosition);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerCrossDoor, &RolePlayer::StandStill);
    GTransformExtensions::RegisterMsg(this, Msg::GameRoundStart, &RolePlayer::StandStill);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerEnterRoom, [] {});
}

void RolePlayer::OnEnemyDied() {
    RoleProperty& property = *GetPlayerRoleProperty();
    // A chance of 0 or less skips the roll; a successful roll gives back one heart.
    const int chance = property.EnemyDiedRevertHeartPercent();
    if (chance > 0 && Util::Roll1000Percent(chance)) property.SetHeart(property.Heart() + 1);
}

void RolePlayer::OnMachineDropsItem(const Payload& msg) {
    const auto [item, given] = Msg::MachineTakeProsthesisDrop.Read(msg);
    // The message reaches the player for any item, so those not in this package are ignored.
    if (msg.Size() < 2 || !Package()->IsMineProsthesis(item)) return;
    // Without a direction in the message, the item flies off at a random angle.
    const Vector2 direction =
        Msg::MachineTakeProsthesisDrop.Holds<1>(msg) ? Vector2(given) : Util::GetPosByAngle(Random::Float(0, 359));
    // Listed before the drop, since the item starts out at the player and the probe would
    // otherwise catch it straight back.
    raycastCollider->LeaveAlone(item->GetSceneObject());
    Package()->DropProsthesis(item, Vector3(direction, 0));
}

void RolePlayer::OnMachineTakesItem(const Payload& msg) {
    const Ref<GProsthesisAbs> item = Msg::MachineTakeProsthesisRemove.Get<0>(msg);
    if (msg.Size() < 2 || !Package()->IsMineProsthesis(item)) return;
    raycastCollider->LeaveAlone(item->GetSceneObject());
    Package()->RemoveProsthesisFromPack(item);
    // Sent after the removal, so that receivers find the package already without the item.
    Msg::MachineProsthesisRemoved.Send(item);
}

void RolePlayer::OnViewOpen(const Payload& msg) {
    // Shooting is barred while a view is open. A message without a value changes nothing.
    if (msg.Size() >= 1) canShoot = !Msg::UIViewOpen.Get<0>(msg);
}

void RolePlayer::OnBornPosition(const Payload& msg) {
    if (Msg::RoomInitBornPosition.Holds<0>(msg)) GetTransform()->SetPosition(Msg::RoomInitBornPosition.Get<0>(msg));
}

// ---- Pick-ups

void RolePlayer::OnGoodsCaught(Ref<SceneObject> goods) {
    if (!goods) return;
    if (TakeGun(goods)) {
        // A gun just walked onto is aimed at once, at a point beside the role's centre: along the
        // movement during a dash, otherwise the way the player faces. By now gWeaponeBase is the
        // new gun.
        const Vector2 heading = jumping ? moveDelta : GDirectAnimaUtil::GetPosByDir(m_DirType);
        gWeaponeBase->RecieveTargetV3(GetPlayerRoleProperty()->RoleCenterPos() + Vector3(heading, 0));
    }
    // Runs whether or not a gun was taken, because the object is checked separately for being an
    // item.
    TakeItem(goods);
}

void RolePlayer::OnPickButton() {
    const Ref<SceneObject> goods = raycastCollider->GetObjectByCollider();
    if (!goods) return;
    TakeGun(goods);
    TakeItem(goods);
}

bool RolePlayer::TakeGun(Ref<SceneObject> goods) {
    const Ref<IndWeaponBase> gun = goods->GetComponent<IndWeaponBase>();
    // The gun already in hand does not count as a find; taking it again would drop it first.
    if (!gun || gun == gWeaponeBase) return false;
    if (gWeaponeBase && gWeaponeBase->IsReloading()) {
        // The gun is refused during a reload, but the probe has already noted it as handed over.
        // Forgetting it makes the probe offer it again in the next frames, so a player who stays
        // on it gets it when the reload ends.
        raycastCollider->ForgetCatch();
        return false;
    }
    GetWeapon(gun);
    return true;
}

void RolePlayer::TakeItem(Ref<SceneObject> goods) {
    const Ref<GProsthesisAbs> item = goods->GetComponentInParents<GProsthesisAbs>();
    if (!item) return;
    // The item learns its owner and package before PickUp, so that they are in place for whatever
    // the pick-up sets off.
    item->SetRoleProperty(GetPlayerRoleProperty());
    item->SetRolePackage(Package());
    item->SetGoodsDepID(GetRoleID());
    item->PickUp();
    Package()->AddProsthesis(item);
}

void RolePlayer::GetWeapon(Ref<IndWeaponBase> weapon) {
    if (gWeaponeBase) {
        gWeaponeBase->DropWeapon();
        // The old gun lands where the player stands. Without this the probe would catch it again
        // and the two guns would keep changing places.
        raycastCollider->LeaveAlone(gWeaponeBase->GetSceneObject());
    }
    AudioMgr::PlayOneShoot("pickGun");

    gWeaponeBase = weapon;
    weapon->PickUp();
    weapon->SetRoleActionListen(this);
    weapon->SetOwner(GetPlayerRoleProperty());
    weapon->WeaponeSetUI();
    weapon->SetPositionInPlayer(GetTransform());
    weapon->HandGun();
    weapon->SetGoodsDepID(GetRoleID());

    Package()->AddWeapon(weapon);
    // The package must hold the new gun as the current one before worn items are fitted to it, and
    // the messages come last so that receivers find everything set up.
    Package()->SetCurrentHandGun(weapon);
    GProsthesisAbs::FitWornItemsTo(*Package(), weapon);
    Msg::PlayerGetGun.Send(weapon);
    Msg::PlayerHoldGun.Send(weapon);
}

// ---- Hiding

void RolePlayer::HideHandWeapons() {
    // Covers every weapon in the package, whereas HideRole and ShowRole touch only the one in
    // hand.
    for (const Ref<GWeaponBase> weapon : Package()->Weapons()) weapon->HideGun();
}

void RolePlayer::HideRole() {
    // Full transparency hides the body while its sprite stays enabled; ShowRole undoes it with
    // plain white.
    GetPlayerRoleProperty()->BodySprite()->SetColor({0, 0, 0, 0});
    if (gWeaponeBase) gWeaponeBase->HideGun();
}

void RolePlayer::ShowRole() {
    GetPlayerRoleProperty()->BodySprite()->SetColor(Color::White());
    if (gWeaponeBase) gWeaponeBase->ShowGun();
}
