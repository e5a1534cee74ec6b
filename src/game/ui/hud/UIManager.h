// The root of the heads-up display. It draws the hearts, the coins and the flash of a hit, gives each new enemy its
// edge arrow, and opens and closes the other views of a level. There is one, and it outlives scenes.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/GEnumCollections.h"

class Image;
class Label;
class Payload;
class RectNode;
class RolePackage;
class RoleProperty;
class Sprite;
class UIBase;

class UIManager : public Component {
public:
    static void Describe(Fields<UIManager>& fields);

    // Empty until the canvas exists.
    static Ref<UIManager> Instance() { return instance; }

    void SetPlayerLife(int value, int max, int boom = 0);
    // Without a sprite the slot shows no picture, and with a negative count no number.
    void SetWeaponInfo(const Sprite* sprite, int count);

    // A screen pixel as a point of the display's rectangle, from its middle.
    Vector2 ScreenToRectPos(Vector2 screen) const;

    // The player sets these three on its first frame.
    int roleHashCode = 0;
    Ref<RoleProperty> roleProperty;
    Ref<RolePackage> playerRolePackage;

    Ref<UIBase> roleInfo;  // A UIRoleInfo.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // A game that the player has turned away from pauses, as by the pause button.
    void OnFrame() override;

    void OnViewSite(const Payload& msg);
    void OnRoundStart();
    void OnTouchEnable(const Payload& msg);
    void OnPlayerLife(const Payload& msg);
    void OnCoin(const Payload& msg);
    void OnRoleHitted(const Payload& msg);
    void OnEnemyBorn(const Payload& msg);
    void OnMachineView(const Payload& msg);
    void OnSettingView(const Payload& msg);

    void ToggleRoleInfo();
    void ToggleGameSettingView();
    void ShowCoins(int count);
    void FlashHit();

    static inline Ref<UIManager> instance;

    Ref<RectNode> mainRect;
    Ref<SceneObject> heartObj;  // The pattern of a heart; its parent is the row.
    Ref<Image> weaponeImage;
    Ref<Label> weaponCount;
    Ref<Image> hitImg;
    Ref<UIBase> skillSel, dismantleMachine, settingView, gameSettingView;
    Ref<SceneObject> touchUI, joyUI;
    Ref<Transform> infoPanel;  // Shown only beyond the first room.
    Ref<UIBase> bottomSkill;
    Ref<Label> coinText;
    Ref<Transform> hitTipPanel;

    Ref<RectNode> rect;
    std::vector<Ref<SceneObject>> hearts;
    int coinNum = 0;
    bool touchEnable = true;  // Whether the role panel and the pause view can be opened and closed.
};
