// The vending machine: a random stock on a shelf that pages three at a time. It describes what the player stands
// before, and sells it on the pick button.
//
// Sends "PlayerGetCoin" [-price], "AreaTrigger" ["BoxTrigger", whether the pick button is of use here],
// "changeCameraActPos" and "UIWorldDesInfoCtr".
#pragma once

#include <map>

#include "engine/render/Atlas.h"
#include "game/prosthesis/machines/MachineBase.h"

class GFrameAnimaController;
class Label;
class SpriteRenderer;
class UIViewItemParam;

class MachineBuild : public MachineBase {
public:
    static void Describe(Fields<MachineBuild>& fields);

    void ColliderTouch(const Payload& contact) override;
    void ColliderUnTouch(const Payload& contact) override;
    Ref<SceneObject> ColliderCatch(const Payload& contact) override;

    void SpawnRandomGood();
    void PurchaseGood(Ref<UIViewItemParam> shown, Ref<Transform> role);

    void ShowDes(const std::string& id);
    void CloseDes();
    void ResetDesInfo();
    void SetDesInfo(const std::string& id, const std::string& name, const std::string& description, int price);

    int Page() const { return proIndex; }
    int PageCount() const { return proLength; }

private:
    void OnFirstFrame() override;
    Routine Prepare();

    // The goods of this page that lies behind `area`, if that is one of `areas`.
    Ref<UIViewItemParam> GoodsAt(const std::vector<Ref<Transform>>& areas, Ref<Transform> area) const;
    bool PriceShown(Ref<UIViewItemParam> goods) const;
    void TurnPage(int step);
    void HideGoodsOutsideWindow();
    void Deliver(Ref<UIViewItemParam> shown, Ref<SceneObject> goods);
    void StandAt(Ref<Transform> area);
    void TypeDes(const std::string& id);  // Into the open screen, in the language of the moment.
    void FollowLanguage();
    Ref<Label> PanelLabel(const char* path) const;

    Ref<Transform> touchTrans, catchTrans;  // Their children are the areas of the three places, left to right.
    Ref<Transform> touchTurnLeft, touchTurnRight, catchTurnLeft, catchTurnRight;
    Ref<Transform> motionArea;
    Ref<Transform> proTrans;   // The shelf.
    Ref<SceneObject> proCopy;  // One goods on it.
    Ref<SceneObject> canvas;
    Ref<Transform> buildMachineDes;
    Ref<GFrameAnimaController> screenCon, ledCon, boliCon;  // The screen, the arrow lights and the glass door.
    Ref<SpriteRenderer> ledSpriteRenderer;
    const Sprite* turnLeftSprite = nullptr;
    const Sprite* turnRightSprite = nullptr;

    std::vector<Ref<Transform>> touchs, catchs;
    Ref<Transform> targetTouch;  // The place or arrow that the player stands before.
    std::map<int, Ref<UIViewItemParam>> spawnProsViewItem;
    int proIndex = 0;
    int proLength = 1;
    bool buying = false;  // Until the glass door has closed again.
};
