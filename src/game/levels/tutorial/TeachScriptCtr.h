// Runs the tutorial. Each lesson starts on a zone or on a message, shows its tip and pulses the hint of the next
// action. The player cannot lose: a hit gives the heart back, and sets the player back to the start of the stage.
#pragma once

#include "engine/render/SpriteRenderer.h"

class GProsthesisAbs;
class GWeaponBase;
class Payload;
class RoleInteractionMsgTool;
class RoleProperty;

class TeachScriptCtr : public Component {
public:
    using Icon = Ref<SpriteRenderer>;

    static void Describe(Fields<TeachScriptCtr>& fields);

    // The tip of a text key stands at the descendant "tipPos/<key>", or else at the origin.
    void WorldDesInfoOpen(const std::string& key);
    void WorldDesInfoClose();
    Vector3 GetTipPos(const std::string& key);

    void IconAnimation(Icon icon);
    void ClearIconAnimation();

    void ResetPlayerPos();

    // Lets the guns below the child "gunTrap" fire downward without end.
    void StartGunTrap();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RegisterZones();
    void RegisterLessons();

    // The lessons, in the order in which they come.
    void OnGunTaken(const Payload& msg);
    void OnShot(const Payload& msg);
    void OnDash(const Payload& msg);
    void OnItemTaken(const Payload& msg);
    void OnItemFitted(const Payload& msg);
    void OnSkillUsed(const Payload& msg);
    void OnDoorCrossed();

    void OnRoleDie(const Payload& msg);
    void OnRoleHitted(const Payload& msg);
    void ShowPlayer(bool shown);
    void PulseOnly(std::initializer_list<Icon> icons);

    Ref<GWeaponBase> firstWeapon;
    Icon wIcon, sIcon, aIcon, dIcon, firstIcon, attack1Icon, jump1Icon, e1Icon, tab1Icon;
    Ref<GProsthesisAbs> pro1, pro2, pro3;  // The first is the one that the lesson is about.
    // firstIcon, e1Icon, e2Icon and e3Icon mark the gun and the three items, and markIcon the last robot.
    Icon attack2Icon, markIcon, e2Icon, e3Icon, tab2Icon, skillIcon, mouseSprite, enterRoomIcon;
    Ref<RoleProperty> enemy0, enemy1, enemy2;
    Ref<Transform> playerBornPos;  // Its children are the starts of the stages, each of which an enemy's death ends.
    Ref<RoleInteractionMsgTool> tipMsgTool;
    Ref<RoleProperty> mainPlayer;

    Vector3 playerOriPos{};
    bool playerStartPosBol = false;  // The player has moved.
    int playerBornIndex = 0;
};
