/*
 * Runs a room's door from its sign to the change of room. On the first frame the door type picks
 * the sign, and a door that is not of the closed type registers its touch calls. Touches then
 * drive three strands: opening and closing, a delayed card for the item behind, and crossing.
 * Crossing goes one way: input and pop-ups off, pause, fade to dark, clearing, then either a scene
 * load or a new room that is given this door's item and direction and the player. The flags
 * isOpened, askingForGun, playerAtDoor and isGetIn carry the state between those callbacks.
 */
#include "game/levels/GDoorCtr.h"

#include "engine/physics/Collider.h"
#include "game/core/Core.h"
#include "game/core/GameInit.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/data/GAtlasSpriteLoad.h"
#include "game/core/hub/Msg.h"
#include "game/core/input/GInputMgr.h"
#include "game/core/input/PlayerInputAdapter.h"
#include "game/core/screen/ImageEffect.h"
#include "game/levels/GRoomMgr.h"
#include "game/levels/WorldTip.h"
#include "game/roles/RoleInfoMgr.h"
#include "game/roles/RoleInteractionMsgTool.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(GDoorCtr);

namespace {

constexpr const char* roomFolder = "prefabs/level1Room_rebuild/";
constexpr const char* cardTimer = "proTouch";
constexpr float cardDelay = 0.6f;

// The camera looks up, to make room for the pop-ups over the door.
constexpr Vector3 lookAhead{0, 1.6f, 0};
constexpr Vector2 cardOffset{0, 0.63f};
constexpr Vector2 noGunTipOffset{0, 0.7f};
// Above the item's card, where it covers no door whichever door the player stands at.
constexpr Vector2 firstFightTipOffset{0, 2.45f};

void LookAhead(bool shifted) {
    Msg::changeCameraActPos.Send(shifted, shifted ? lookAhead : Vector3(0));
}

bool PlayerHasGun() {
    const Ref<RolePackage> package = RoleInfoMgr::GetRolePackage(RoleInfoMgr::GetMainPlayerID());
    return !package || package->CurrentHandGun();
}

}  // namespace

void GDoorCtr::Describe(Fields<GDoorCtr>& fields) {
    fields.Add("skillIconRender", &GDoorCtr::skillIconRender)
        .Add("gFrameAnimaController", &GDoorCtr::gFrameAnimaController)
        .Add("interaction", &GDoorCtr::interaction)
        .Add("closeSprite", &GDoorCtr::closeSprite)
        .Add("bossIcon", &GDoorCtr::bossIcon)
        .Add("signSize", &GDoorCtr::signSize)
        .Add("doorDir", &GDoorCtr::doorDir)
        .Add("doorType", &GDoorCtr::doorType);
}

void GDoorCtr::OnFirstFrame() {
    if (!gFrameAnimaController) gFrameAnimaController = GetComponent<GFrameAnimaController>();
    // Read once, so that showing and closing the card agree on whether the tip belongs to it.
    firstFight = GameMgr::FirstFightRoom();
    ShowType();
    if (interaction && doorType != GDoorType::CLOSE) RegisterZones();
}

void GDoorCtr::OnDestroy() {
    GTransformExtensions::ClearRegisterAllMsg(this);
}

// ---- What lies behind

void GDoorCtr::SetSkill(const std::string& id) {
    skillID = id;
    // Other skills are just remembered for the card and NextRoomName, with no sign of their own.
    if (id == GRoomMgr::machineRoomSkill) ShowSign(GAtlasSpriteLoad::LoadAtlasSprite("atlas/uiSkill", id));
}

void GDoorCtr::SetProsthesis(const std::string& id) {
    SetProsthesis(GAssetMgr::GetProAssetData(id));
}

void GDoorCtr::SetProsthesis(const GAssetPrefabInfo* info) {
    if (!info) return;
    prosthesisID = info->nameID;
    // The pointer is kept, not a copy, so the entry must last until CreateRoom passes it on.
    targetProInfo = info;
    ShowSign(GAtlasSpriteLoad::GetSpriteByName(info->renderName));
}

void GDoorCtr::ShowType() {
    if (doorType == GDoorType::FIT || doorType == GDoorType::START) {
        StartRoutine(OfferRandomItem());
    } else if (doorType == GDoorType::BOSS) {
        ShowSign(bossIcon);
    } else if (doorType == GDoorType::CLOSE) {
        if (gFrameAnimaController) {
            gFrameAnimaController->SetEnabled(false);
            gFrameAnimaController->Pause();
        }
        if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(closeSprite);
        if (skillIconRender) skillIconRender->SetEnabled(false);
    }
}

Routine GDoorCtr::OfferRandomItem() {
    co_await NextFrame();
    const std::vector<GAssetPrefabInfo>& items = GAssetMgr::AssetPrefabJsonData().proInfos;
    if (!items.empty()) SetProsthesis(&items[Random::Below(0, static_cast<int>(items.size()))]);
}

void GDoorCtr::ShowSign(const Sprite* sprite) {
    if (!sprite || !skillIconRender) return;
    skillIconRender->SetSprite(sprite);
    const Vector2 size = skillIconRender->Size();
    // The longer side is fitted to signSize: at 0.5 a sprite of 2 by 1 is scaled by 0.25, to 0.5
    // by 0.25.
    const float scale = signSize / std::max(size.x, size.y);
    skillIconRender->GetTransform()->SetLocalScale({scale, scale, 1});
}

void GDoorCtr::RegisterZones() {
    if (doorType == GDoorType::FIGHT) {
        // The zones of a fight door stay inactive until the room is clear, so opening, card and
        // crossing all wait for that message.
        interaction->SetActive(false);
        GTransformExtensions::RegisterMsg(this, Msg::AllEnemyRoomClear, [this] { interaction->SetActive(true); });
    } else {
        // A player who waits at the door while the last enemy falls is let through without stepping back first.
        GTransformExtensions::RegisterMsg(this, Msg::AllEnemyRoomClear, [this] {
            if (playerAtDoor) Approach();
        });
    }
    if (doorType != GDoorType::FIT) {
        interaction->RegisterTouchMsg("stopJump", [](const Payload&) { PlayerInputAdapter::SetJumpEnable(false); });
        interaction->RegisterUnTouchMsg("stopJump", [](const Payload&) { PlayerInputAdapter::SetJumpEnable(true); });
    }
    interaction->RegisterTouchMsg("enterRoom", [this](const Payload& contact) { Cross(contact); });
    interaction->RegisterUnTouchMsg("enterRoom", [](const Payload&) { Log::Info("unproTouch"); });
    interaction->RegisterTouchMsg("openDoor", [this](const Payload&) {
        // Noted even when Approach refuses, so that the clearing of the room can try again.
        playerAtDoor = true;
        Approach();
    });
    interaction->RegisterUnTouchMsg("openDoor", [this](const Payload&) {
        playerAtDoor = false;
        StepBack();
    });
    interaction->RegisterTouchMsg("proTouch", [this](const Payload&) { BeginItemCard(); });
    interaction->RegisterUnTouchMsg("proTouch", [this](const Payload&) { EndItemCard(); });
}

// ---- Opening and closing

void GDoorCtr::Approach() {
    if (isOpened || !GameMgr::CanOpenDoor()) return;
    if (!PlayerHasGun()) {
        // The door stays shut; the flag tells StepBack that there is a look-ahead to take back.
        askingForGun = true;
        LookAhead(true);
        WorldTip::OpenWide("enterRoomNoGunTip", WorldTip::Beside(GetTransform()->Position(), noGunTipOffset));
        return;
    }
    isOpened = true;
    AudioMgr::PlayOneShoot("openDoor_1");
    // A player who returns during the closing finds the OPEN clip running backwards, and it is
    // picked up from its present frame instead of jumping to the start.
    PlayOpening(gFrameAnimaController->PlayingType() == "OPEN");
}

void GDoorCtr::StepBack() {
    if (isOpened) {
        isOpened = false;
        // Solid at once, while PlayOpening lifts the barrier when its clip has ended. A player who
        // leaves during the opening cuts that clip off, so its callback does not lift the barrier
        // afterwards.
        SetBarrier(true);
        gFrameAnimaController->PlayRewindFrameAnimaByType(
            "OPEN", 1, gFrameAnimaController->PlayingType() == "OPEN",
            [this] { gFrameAnimaController->PlayFrameAnimaByType("CLOSEIDLE"); });
    }
    if (std::exchange(askingForGun, false)) LookAhead(false);
    WorldTip::Close();
}

void GDoorCtr::PlayOpening(bool fromCurrentFrame) {
    if (!gFrameAnimaController) return;
    gFrameAnimaController->PlayFrameAnimaByTypeOnce("OPEN", fromCurrentFrame, [this] {
        SetBarrier(false);
        gFrameAnimaController->PlayFrameAnimaByType("OPENIDLE");
    });
}

void GDoorCtr::SetBarrier(bool solid) {
    const Ref<Transform> barrier = GetTransform()->Find("barrier");
    if (const Ref<Collider> collider = barrier ? barrier->GetComponent<Collider>() : nullptr)
        collider->SetEnabled(solid);
}

// ---- The item's card

void GDoorCtr::BeginItemCard() {
    if (!PlayerHasGun() || !GameMgr::CanOpenDoor() || prosthesisID.empty()) return;
    LookAhead(true);
    // A repeated touch starts the wait afresh instead of running two timers that would both show
    // the card.
    GBehaviourExtension::TimeCorStop(this, cardTimer);
    GBehaviourExtension::TimeCor(this, cardTimer, cardDelay, [this] { ShowItemCard(); });
}

void GDoorCtr::ShowItemCard() {
    const Vector3 pos = GetTransform()->Position();
    Msg::UIWorldProInfoCtr.Send(true, prosthesisID, skillID, WorldTip::Beside(pos, cardOffset));
    if (firstFight) WorldTip::OpenWide("teach_firstFightRoom", WorldTip::Beside(pos, firstFightTipOffset));
}

void GDoorCtr::EndItemCard() {
    if (!GameMgr::CanOpenDoor()) return;
    LookAhead(false);
    CloseItemCard();
}

void GDoorCtr::CloseItemCard() {
    GBehaviourExtension::TimeCorStop(this, cardTimer);
    // Sent even if the card has not come up, as the timer may have been stopped in time.
    Msg::UIWorldProInfoCtr.Send(false, nullptr, nullptr);
    if (firstFight) WorldTip::Close();
}

// ---- Crossing

void GDoorCtr::Cross(const Payload& contact) {
    const Ref<Transform> player = Util::ObjConvertT<Transform>(contact, 0);
    // Other bodies are ignored, and isGetIn, which nothing here clears, lets the crossing start
    // once even if the player touches the zone again during the fade.
    if (!player || player->Tag() != ConstDefine::PlayerTag || isGetIn) return;
    isGetIn = true;

    GInputMgr::SetTouchEnable(false);
    PlayerInputAdapter::Reset();
    CloseItemCard();

    // Closing a view would resume play, so none may open until the next room has started.
    Msg::UIViewTouchEnable.Send(false);
    Msg::PlayerCrossDoor.Send();
    GameMgr::SetGamePause();
    // A Ref rather than a bare this is captured, because the door may be destroyed before the
    // screen is dark.
    ImageEffect::DisplayToDark([door = Ref(this), player] {
        if (door) door->LeaveRoom(player);
    });
}

// The door goes with its room, at the end of this frame.
void GDoorCtr::LeaveRoom(Ref<Transform> player) {
    // The clearing comes before CreateRoom, so that nothing of the next room exists yet to be
    // caught by it.
    GameMgr::CleanRoom();
    GameMgr::CleanAllEnemy();
    GameMgr::RecycleAllEntity();

    if (doorType == GDoorType::TEACH) {
        GameInit::ClearGameAsset();
        GameMgr::CrossTeachRoom();
        Scenes::Load("FirstFloor");
        return;
    }

    CreateRoom(player);
    ImageEffect::DisplayToBright();
    if (doorType == GDoorType::FIT) GameMgr::CrossFitRoom();
    if (doorType == GDoorType::START) GameMgr::CrossFightRoom();
}

// Every door uses up a fight room's number, wherever it leads.
std::string GDoorCtr::NextRoomName() const {
    const int number = GameMgr::GetRoomIndexName();
    // The skill outranks the door type: a boss door with the machine room's skill leads to
    // room_fit. A plain door with number 3 leads to room_3.
    if (skillID == GRoomMgr::machineRoomSkill) return "room_fit";
    if (doorType == GDoorType::BOSS) return "room_6";
    return "room_" + std::to_string(number);
}

void GDoorCtr::CreateRoom(Ref<Transform> player) {
    const std::string name = NextRoomName();
    const Ref<SceneObject> room = Templates::Spawn(roomFolder + name);
    Log::Info("roomName:{}", name);

    roomMgr = room ? room->GetComponent<GRoomMgr>() : nullptr;
    // If nothing was spawned, or the room has no GRoomMgr, the set-up is skipped.
    if (roomMgr) {
        roomMgr->SetCurrentProInfo(targetProInfo);
        roomMgr->InitRoom(doorDir);
        roomMgr->SetPlayerRole(player);
    }
    PlayOpening(false);
}
