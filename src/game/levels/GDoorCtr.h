// An exit of a room. Its sign shows what lies behind it. It opens when the player comes near with a gun and the room is
// clear; when the player walks through, it darkens the screen, clears the room away and makes the next one.
//
// The zones of `interaction` are "stopJump", "openDoor", "proTouch" (shows the item's card) and "enterRoom". The child
// "barrier" blocks the passage.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/GEnumCollections.h"

class GFrameAnimaController;
class GRoomMgr;
class Payload;
class RoleInteractionMsgTool;
struct GAssetPrefabInfo;

class GDoorCtr : public Component {
public:
    static void Describe(Fields<GDoorCtr>& fields);

    // GRoomMgr::machineRoomSkill makes it the door to the machine room.
    void SetSkill(const std::string& id);

    // The item that the next room's enemies carry.
    void SetProsthesis(const std::string& id);
    void SetProsthesis(const GAssetPrefabInfo* info);

    void CreateRoom(Ref<Transform> player);

    const std::string& SkillID() const { return skillID; }
    const std::string& ProsthesisID() const { return prosthesisID; }
    bool IsOpened() const { return isOpened; }

    GDoorDir doorDir = GDoorDir::LEFT;
    GDoorType doorType = GDoorType::FIGHT;  // The room may change it before the door's first frame.

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ShowType();
    Routine OfferRandomItem();
    void ShowSign(const Sprite* sprite);
    void RegisterZones();

    void Approach();
    void StepBack();
    void PlayOpening(bool fromCurrentFrame);
    void SetBarrier(bool solid);

    void BeginItemCard();
    void ShowItemCard();
    void EndItemCard();
    void CloseItemCard();

    void Cross(const Payload& contact);
    void LeaveRoom(Ref<Transform> player);
    std::string NextRoomName() const;

    Ref<SpriteRenderer> skillIconRender;  // The sign.
    Ref<GFrameAnimaController> gFrameAnimaController;
    Ref<RoleInteractionMsgTool> interaction;
    const Sprite* closeSprite = nullptr;
    const Sprite* bossIcon = nullptr;
    float signSize = 0.2f;  // Whatever the sign shows is scaled to fit a square this wide.

    Ref<GRoomMgr> roomMgr;  // The room that this door made.
    std::string skillID;
    std::string prosthesisID;
    const GAssetPrefabInfo* targetProInfo = nullptr;
    bool isOpened = false;    // Open or opening.
    bool isGetIn = false;     // Crossed.
    bool firstFight = false;  // The player has never left a first room, and is told what the sign means.
    bool askingForGun = false;
    bool playerAtDoor = false;  // Inside the zone that opens the door.
};
