/*
 * Leads the player through the tutorial as a chain of lessons driven by hub messages. Moving,
 * taking the gun, shooting, dashing, taking and fitting items and using a skill each have a
 * handler, which checks that the message is about the right thing and then changes the hints and
 * often the tip. Beside that chain, zones on the floor open tips and set gunners firing. The
 * deaths of the three robots move the restart point, to which a hit sends the player back. The
 * pulses share one id, so that moving on ends the old ones together.
 */
#include "game/levels/tutorial/TeachScriptCtr.h"

#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/levels/WorldTip.h"
#include "game/levels/tutorial/TeachEnemy.h"
#include "game/prosthesis/GProsthesisAbs.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"
#include "game/roles/RoleInteractionMsgTool.h"
#include "game/roles/RolePackage.h"
#include "game/ui/base/UICamera.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(TeachScriptCtr);

namespace {

constexpr const char* overlayPath = "prefabs/ui/UITeachView";
constexpr std::size_t itemsToFit = 3;

constexpr float pulseOutSeconds = 0.6f, pulseInSeconds = 0.8f;

constexpr const char* blinkTimer = "ResetPlayerPos";
constexpr float blinkInterval = 0.1f;
// Six ticks of 0.1 seconds make a blink of a little over half a second.
constexpr int blinkTicks = 6;

constexpr float gunTrapInterval = 0.3f, gunTrapVolume = 0.6f;

void Hide(std::initializer_list<TeachScriptCtr::Icon> icons) {
    for (const auto icon : icons) GObjectExtensions::SetSelfActive(icon, false);
}

// The gunner's component starts its gun in its first frame, so enabling it is all that is needed.
// An enemy that is missing or has no such component is passed over.
void StartFiring(Ref<RoleProperty> enemy) {
    if (const Ref<TeachEnemy> gunner = enemy ? enemy->GetComponent<TeachEnemy>() : nullptr) gunner->SetEnabled(true);
}

// A field that was never set matches nothing; otherwise an empty entry in the message would equal
// it and set off the lesson.
template <class T>
bool ItemIs(const Payload& msg, int index, Ref<T> expected) {
    return expected && Util::ObjConvertT<T>(msg, index) == expected;
}

}  // namespace

void TeachScriptCtr::Describe(Fields<TeachScriptCtr>& fields) {
    fields.Add("firstWeapon", &TeachScriptCtr::firstWeapon)
        .Add("wIcon", &TeachScriptCtr::wIcon)
        .Add("sIcon", &TeachScriptCtr::sIcon)
        .Add("aIcon", &TeachScriptCtr::aIcon)
        .Add("dIcon", &TeachScriptCtr::dIcon)
        .Add("firstIcon", &TeachScriptCtr::firstIcon)
        .Add("attack1Icon", &TeachScriptCtr::attack1Icon)
        .Add("jump1Icon", &TeachScriptCtr::jump1Icon)
        .Add("e1Icon", &TeachScriptCtr::e1Icon)
        .Add("tab1Icon", &TeachScriptCtr::tab1Icon)
        .Add("pro1", &TeachScriptCtr::pro1)
        .Add("pro2", &TeachScriptCtr::pro2)
        .Add("pro3", &TeachScriptCtr::pro3)
        .Add("attack2Icon", &TeachScriptCtr::attack2Icon)
        .Add("markIcon", &TeachScriptCtr::markIcon)
        .Add("e2Icon", &TeachScriptCtr::e2Icon)
        .Add("e3Icon", &TeachScriptCtr::e3Icon)
        .Add("tab2Icon", &TeachScriptCtr::tab2Icon)
        .Add("skillIcon", &TeachScriptCtr::skillIcon)
        .Add("mouseSprite", &TeachScriptCtr::mouseSprite)
        .Add("enterRoomIcon", &TeachScriptCtr::enterRoomIcon)
        .Add("enemy0", &TeachScriptCtr::enemy0)
        .Add("enemy1", &TeachScriptCtr::enemy1)
        .Add("enemy2", &TeachScriptCtr::enemy2)
        .Add("playerBornPos", &TeachScriptCtr::playerBornPos)
        .Add("tipMsgTool", &TeachScriptCtr::tipMsgTool)
        .Add("mainPlayer", &TeachScriptCtr::mainPlayer);
}

void TeachScriptCtr::OnFirstFrame() {
    // The scene before may have ended in the middle of a door, and with a tip open.
    GameMgr::SetGameResume();
    GInputMgr::SetTouchEnable(true);
    WorldDesInfoClose();

    PlayerInputAdapter::SetJumpEnable(true);
    Msg::UserEnterViewSite.Send(UserViewSite::TEACH);
    Msg::LoadingControl.Send(false);
    // The views stay locked until the player takes pro1, when OnItemTaken unlocks them for the
    // lesson on fitting.
    Msg::UIViewTouchEnable.Send(false);
    if (const Ref<SceneObject> overlay = Templates::Spawn(overlayPath)) UICamera::AddChild(overlay->GetTransform());

    RegisterZones();
    PulseOnly({wIcon, sIcon, aIcon, dIcon});
    if (mainPlayer) {
        // OnFrame measures the first move from here.
        playerOriPos = mainPlayer->RoleWorldPos();
        Msg::MainPlayerPosUpdate.Send(playerOriPos);
    }
    RegisterLessons();
}

void TeachScriptCtr::OnDestroy() {
    // Needed for a scene that ends without the player crossing the door, which clears the
    // registrations as well.
    GTransformExtensions::ClearRegisterAllMsg(this);
}

void TeachScriptCtr::RegisterZones() {
    if (!tipMsgTool) return;
    // For these zones one key serves three times: as the zone's name, as the text's key and as the
    // name of the point under "tipPos". The lambda copies only the pointer, which stays valid
    // because it points to a string literal.
    for (const char* key : {"teach_jump", "teach_pickPro", "teach_shootWall", "teach_pickAllPro"}) {
        tipMsgTool->RegisterTouchMsg(key, [this, key](const Payload&) { WorldDesInfoOpen(key); });
    }
    // Here the zone and its text have different names, so it cannot join the loop.
    tipMsgTool->RegisterTouchMsg("endTip", [this](const Payload&) { WorldDesInfoOpen("teach_enterRoom"); });
    tipMsgTool->RegisterTouchMsg("enemy_Robot-2", [this](const Payload&) { StartFiring(enemy1); });
    tipMsgTool->RegisterTouchMsg("enemy_Robot-3", [this](const Payload&) { StartFiring(enemy2); });
}

void TeachScriptCtr::RegisterLessons() {
    GTransformExtensions::RegisterMsg(this, Msg::SkillTrigger, &TeachScriptCtr::OnSkillUsed);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerGetGun, &TeachScriptCtr::OnGunTaken);
    GTransformExtensions::RegisterMsg(this, Msg::RolePackageAddPro, &TeachScriptCtr::OnItemTaken);
    GTransformExtensions::RegisterMsg(this, Msg::RoleEquipPro, &TeachScriptCtr::OnItemFitted);
    GTransformExtensions::RegisterMsg(this, Msg::WeaponShoot, &TeachScriptCtr::OnShot);
    GTransformExtensions::RegisterMsg(this, Msg::RoleDie, &TeachScriptCtr::OnRoleDie);
    GTransformExtensions::RegisterMsg(this, Msg::RoleHitted, &TeachScriptCtr::OnRoleHitted);
    GTransformExtensions::RegisterMsg(this, Msg::PlayerCrossDoor, &TeachScriptCtr::OnDoorCrossed);
}

// ---- The lessons

void TeachScriptCtr::OnFrame() {
    // Any distance above zero counts as the first move, and the flag keeps the lesson from
    // starting again in later frames.
    if (playerStartPosBol || !mainPlayer || Util::Distance(mainPlayer->RoleWorldPos(), playerOriPos) <= 0) return;
    playerStartPosBol = true;
    PulseOnly({firstIcon});
    WorldDesInfoOpen("teach_pickGun");
}

void TeachScriptCtr::OnGunTaken(const Payload& msg) {
    // Other guns do not move the lesson on.
    if (!ItemIs(msg, 0, firstWeapon)) return;
    Hide({firstIcon});
    PulseOnly({attack1Icon});
    WorldDesInfoOpen("teach_shootEnemy");
}

void TeachScriptCtr::OnShot(const Payload& msg) {
    // The second and third entries must both be whole numbers; a message of any other shape is
    // passed over.
    if (!ItemIs(msg, 0, firstWeapon) || !msg.Is<int>(1) || !msg.Is<int>(2)) return;
    PulseOnly({jump1Icon});
    // Only the first shot counts, so this listener goes. The one for dashing comes in its place
    // only now, which means that a dash made before the shot does not skip ahead.
    GTransformExtensions::UnRegisterMsg(this, Msg::WeaponShoot);
    GTransformExtensions::RegisterMsg(this, Msg::RoleJumpStart, &TeachScriptCtr::OnDash);
}

void TeachScriptCtr::OnDash(const Payload& msg) {
    if (ItemIs(msg, 0, mainPlayer)) PulseOnly({e1Icon});
}

// A take hint goes with the thing that it marks.
void TeachScriptCtr::OnItemTaken(const Payload& msg) {
    // The hints of pro2 and pro3 are cleared on their own, in whatever order the player takes
    // them. Only pro1 moves the lesson on.
    if (ItemIs(msg, 0, pro2)) Hide({e2Icon});
    if (ItemIs(msg, 0, pro3)) Hide({e3Icon});
    if (!ItemIs(msg, 0, pro1)) return;
    Hide({e1Icon});
    // The icon has to be active before it pulses, or the fade would not be seen.
    GObjectExtensions::SetSelfActive(tab1Icon, true);
    PulseOnly({tab1Icon});
    WorldDesInfoOpen("teach_tabOpen");
    // The player must now open a view to fit the item, so the lock from the first frame ends here.
    Msg::UIViewTouchEnable.Send(true);
}

void TeachScriptCtr::OnItemFitted(const Payload& msg) {
    if (ItemIs(msg, 0, pro1)) {
        Msg::TeachHandClose.Send();
        Hide({tab1Icon});
        PulseOnly({attack2Icon, markIcon});
        WorldDesInfoClose();
        WorldDesInfoOpen("teach_shootWall");
    }

    const Ref<RolePackage> package = mainPlayer ? mainPlayer->GetComponent<RolePackage>() : nullptr;
    // Counts what is fitted at this moment, whichever item came last. If pro1 happens to be the
    // third, both blocks run, and the tip and pulses of this one replace those set just above.
    if (package && package->EquipProsthesis().size() >= itemsToFit) {
        WorldDesInfoOpen("teach_showSkill");
        Hide({e2Icon, e3Icon, tab2Icon});
        PulseOnly({enterRoomIcon});
    }
}

void TeachScriptCtr::OnSkillUsed(const Payload& msg) {
    const Ref<GProsthesisSkillBase> skill = Msg::SkillTrigger.Get<0>(msg);
    // Other skills leave the hint standing.
    if (!skill || skill->ID != "PS-3") return;
    ClearIconAnimation();
    Hide({skillIcon, mouseSprite});
}

void TeachScriptCtr::OnDoorCrossed() {
    // From here on no message may open a tip or start a pulse again.
    GTransformExtensions::ClearRegisterAllMsg(this);
    // Unlike ClearIconAnimation, this is not limited to the id of this script.
    Tweens::KillAll();
    WorldDesInfoClose();
}

// ---- Stages

void TeachScriptCtr::OnRoleDie(const Payload& msg) {
    const bool last = ItemIs(msg, 0, enemy2);
    if (!last && !ItemIs(msg, 0, enemy0) && !ItemIs(msg, 0, enemy1)) return;
    // Each of the three robots moves the restart point on by one child of playerBornPos, in
    // whatever order they fall.
    ++playerBornIndex;
    WorldDesInfoClose();
    if (!last) return;
    // Only the death of enemy2 opens the next stage; the other two just close the tip and move the
    // restart point.
    Hide({markIcon});  // It marks this robot.
    PulseOnly({e3Icon, e2Icon});
}

void TeachScriptCtr::OnRoleHitted(const Payload& msg) {
    if (!ItemIs(msg, 1, mainPlayer)) return;
    // One point is given back for each hit, so a hit that costs one point leaves the player's
    // health as it was.
    mainPlayer->SetHeart(mainPlayer->Heart() + 1);
    ResetPlayerPos();
}

void TeachScriptCtr::ResetPlayerPos() {
    // If there is no child for this stage, the player stays in place and does not blink.
    const Ref<Transform> start = playerBornPos ? playerBornPos->Child(playerBornIndex) : nullptr;
    if (!start || !mainPlayer) return;
    // The move comes before the search for the picture, so it happens even if there is nothing to
    // blink.
    mainPlayer->SetRoleWorldPos(start->Position());

    const Ref<Transform> body = mainPlayer->GetTransform()->Find("renderer");
    if (!body) return;
    // A second hit during a blink starts it afresh instead of letting two timers flip the same
    // picture.
    GBehaviourExtension::TimeCorStop(this, blinkTimer);
    // Each tick flips the picture, and the end shows it whatever the flips have left. That matters
    // when a second hit cut a blink short while the picture was hidden. Unscaled time lets the
    // blink finish even when game time is slowed or stopped.
    GBehaviourExtension::TimeCor(this, blinkTimer, blinkInterval,
                                 {.loop = blinkTicks,
                                  .unScaleTime = true,
                                  .timeCall = [this, body] { ShowPlayer(!body->ActiveSelf()); },
                                  .finishCall = [this] { ShowPlayer(true); },
                                  .triggerWhenStart = true});
}

void TeachScriptCtr::ShowPlayer(bool shown) {
    // Relies on the player and the child "renderer" being there; ResetPlayerPos checks both before
    // it starts the blink.
    mainPlayer->GetTransform()->Find("renderer")->SetActive(shown);
    // Inactive guns are searched too, so a gun that is switched off can still be found and shown
    // again.
    if (const auto gun = mainPlayer->GetComponentInChildren<GWeaponBase>(Inactive::Include)) {
        shown ? gun->ShowGun() : gun->HideGun();
    }
}

void TeachScriptCtr::StartGunTrap() {
    const Ref<Transform> trap = GetTransform()->Find("gunTrap");
    if (!trap) return;
    std::vector<Ref<GWeaponBase>> guns;
    for (const Ref<Transform> child : trap->Children()) {
        if (const auto gun = child->GetComponent<GWeaponBase>()) {
            gun->bulBarrierSound = false;
            guns.push_back(gun);
        }
    }
    // With no guns there is no timer, and so no sound of shots from nowhere.
    if (guns.empty()) return;

    // The lambda holds its own copy of the list, since the local one ends with this method. The
    // sound plays once for the whole volley, and a gun that has gone since is skipped.
    const auto fire = [guns] {
        AudioMgr::PlayOneShoot("gun_rifle_shot_02", gunTrapVolume);
        for (const Ref<GWeaponBase> gun : guns) {
            if (!gun) continue;
            gun->ReloadClip();
            // The target lies one unit below the gun, so it fires straight down.
            gun->ShootCast(gun->GetTransform()->Position() + Vector3(0, -1, 0), ConstDefine::PlayerTag);
        }
    };
    GBehaviourExtension::TimeCorCall(this, gunTrapInterval, fire, GBehaviourExtension::endless);
}

// ---- Tips and hints

void TeachScriptCtr::WorldDesInfoOpen(const std::string& key) {
    WorldTip::Open(key, GetTipPos(key));
}

void TeachScriptCtr::WorldDesInfoClose() {
    WorldTip::Close();
}

// Reads the place from a marker in the scene and switches the marker off, since only its position
// is wanted. A key without a marker gives the origin, so its tip still opens, but there.
Vector3 TeachScriptCtr::GetTipPos(const std::string& key) {
    const Ref<Transform> point = GetTransform()->Find("tipPos/" + key);
    if (!point) return Vector3(0);
    point->SetActive(false);
    return point->Position();
}

// One round takes 1.4 seconds, 0.6 out and 0.8 back in. The id comes from this script's transform
// and not from the icon, which lets ClearIconAnimation reach all pulses at once, while the binding
// ties each one to its own icon.
void TeachScriptCtr::IconAnimation(Icon icon) {
    if (!icon) return;
    Tweens::Sequence()
        .Append(icon->TweenFade(0, pulseOutSeconds).SetEase(Ease::InCubic))
        .Append(icon->TweenFade(1, pulseInSeconds).SetEase(Ease::OutCubic))
        .SetLoops(Tween::endless)
        .SetId(GetTransform()->Id())
        .BindTo(icon);
}

void TeachScriptCtr::ClearIconAnimation() {
    Tweens::Complete(GetTransform()->Id(), Callbacks::Skip);
}

// The old pulses must end first: the new ones get the same id and would be ended with them. Icons
// that stop pulsing are not switched off by this; that is left to Hide.
void TeachScriptCtr::PulseOnly(std::initializer_list<Icon> icons) {
    ClearIconAnimation();
    for (const Icon icon : icons) IconAnimation(icon);
}
