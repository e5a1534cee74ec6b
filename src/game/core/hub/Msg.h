// Every message of the hub that the game sends or hears, each declared once with its payload in order. The texts are
// the names on the hub; `Message.h` says how to send and read them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/GEnumCollections.h"
#include "game/core/hub/Message.h"

class BulletBase;
class GameEntityBase;
class GProsthesisAbs;
class GProsthesisSkillBase;
class GWeaponBase;
class RolePackage;
class RoleProperty;
class SceneObject;
class Sprite;
class Transform;
class UIMobileInputSettingItem;
struct HitInfoStu;
struct TextDesStu;

namespace Msg {

using Role = Ref<RoleProperty>;
using Gun = Ref<GWeaponBase>;
using Item = Ref<GProsthesisAbs>;
using Text = std::string;

// ---- The run and its rooms

inline constexpr Message<UserViewSite> UserEnterViewSite{"UserEnterViewSite"};
inline constexpr Message<> GameRoundStart{"GameRoundStart"};
inline constexpr Message<int> CreateEnemy{"CreateEnemy"};  // How many enemies the room's count gains.
inline constexpr Message<int, std::vector<Ref<SceneObject>>> EnemyBorn{"EnemyBorn"};
inline constexpr Message<> CurrentRoomEnemySumUpdate{"CurrentRoomEnemySumUpdate"};
inline constexpr Message<> AllEnemyRoomClear{"AllEnemyRoomClear"};
inline constexpr Message<Ref<Transform>> PlayerEnterRoom{"PlayerEnterRoom"};  // The player.
inline constexpr Message<> PlayerCrossDoor{"PlayerCrossDoor"};
inline constexpr Message<Vector3> RoomInitBornPosition{"RoomInitBornPosition"};
inline constexpr Message<Vector3> MainPlayerPosUpdate{"MainPlayerPosUpdate"};
inline constexpr Message<> BossRoomStart{"BossRoomStart"};
inline constexpr Message<> BossAppear{"BossAppear"};
inline constexpr Message<float, float> BossHitted{"BossHitted"};  // Heart, and its most.
inline constexpr Message<int> BossDie{"BossDie"};
inline constexpr Message<Text> GameCollectFinish{"GameCollectFinish"};
inline constexpr Message<> GameOverStart{"GameOverStart"};  // The run ends with a revival on offer.
inline constexpr Message<> GameOverFinish{"GameOverFinish"};
inline constexpr Message<> GameAllOver{"GameAllOver"};
inline constexpr Message<> GameOneRoundClear{"GameOneRoundClear"};
inline constexpr Message<> GameAdsRewardArrived{"GameAdsRewardArrived"};
inline constexpr Message<> GameAdsFinish{"GameAdsFinish"};
inline constexpr Message<> GameConfigUpdate{"GameConfigUpdate"};
inline constexpr Message<bool> LoadingControl{"LoadingControl"};  // Raise the curtain, or lower it.
inline constexpr OneMessage ClearGameAsset{"ClearGameAsset"};     // Sent empty.
inline constexpr OneMessage AstarRes{"astarRes"};                 // A found path, for the path searcher itself.
inline constexpr Message<bool, Vector3> changeCameraActPos{"changeCameraActPos"};  // Shifted, and by how much.
inline constexpr Message<int> BoomBegin{"BoomBegin"};                              // How hard the camera shakes.
inline constexpr Message<Text, bool> AreaTrigger{"AreaTrigger"};                   // The area's tag; whether inside.

// ---- Roles

inline constexpr Message<Role, Ref<GameEntityBase>, Role> RoleDie{"RoleDie"};  // The dead, the bullet, the killer.
inline constexpr Message<HitInfoStu, Role> RoleHitted{"RoleHitted"};
inline constexpr Message<Role> ShieldNumMinus{"ShieldNumMinus"};
inline constexpr Message<Role> BruisingRevertHeartPercent{"BruisingRevertHeartPercent"};
inline constexpr Message<> EnemyDied{"EnemyDied"};
inline constexpr Message<Ref<Transform>> EnemyFollowFinish{"EnemyFollowFinish"};  // The enemy that arrived.
inline constexpr Message<Role> RoleAppear{"RoleAppear"};
inline constexpr Message<Role> RoleDisappear{"RoleDisappear"};
inline constexpr Message<Role, Gun> RoleGainWeapon{"RoleGainWeapon"};
inline constexpr Message<Role, int> RoleHeartReturn{"RoleHeartReturn"};
inline constexpr Message<int, float, float> SetPlayerLife{"SetPlayerLife"};  // The player's id, heart and most.
inline constexpr Message<Role, bool> PlayerIsWalk{"PlayerIsWalk"};
inline constexpr Message<Role, Text> RoleJumpStart{"RoleJumpStart"};  // The dash's clip.
inline constexpr Message<int> PlayerGetCoin{"PlayerGetCoin"};         // Coins gained; a price is negative.
inline constexpr Message<Item> RolePackageAddPro{"RolePackageAddPro"};
inline constexpr Message<Item, Ref<RolePackage>> RoleEquipPro{"RoleEquipPro"};
inline constexpr Message<Item, Ref<RolePackage>> RoleDropPro{"RoleDropPro"};

// ---- Guns and bullets

inline constexpr Message<Gun> PlayerGetGun{"PlayerGetGun"};
inline constexpr Message<Gun> PlayerHoldGun{"PlayerHoldGun"};
inline constexpr Message<Gun> PlayerReloadGun{"PlayerReloadGun"};
inline constexpr Message<Role, Gun, Gun> ChangeGun{"ChangeGun"};  // The role, the gun left and the gun taken.
inline constexpr Message<Gun> WeaponShootBegin{"WeaponShootBegin"};
// The gun, its clip and clip size, the bullets fired, and the direction of fire (where the gun knows one).
inline constexpr Message<Gun, int, int, std::vector<Ref<BulletBase>>, Vector3> WeaponShoot{"WeaponShoot"};
// The bullet and its gun with the clip, as above; a volley of the sorting robot adds the kind of the volley.
inline constexpr Message<Ref<BulletBase>, Gun, int, int, Text> BulletShoot{"BulletShoot"};
inline constexpr Message<Ref<BulletBase>> BulletDisappear{"BulletDisappear"};
inline constexpr Message<Ref<Transform>, Ref<BulletBase>> BulletColliderEffect{"BulletColliderEffect"};
inline constexpr Message<bool, Gun> GunOverheat{"GunOverheat"};
inline constexpr Message<Ref<Transform>, float> proRoleHeadLine{"proRoleHeadLine"};  // The owner, the charge's share.
inline constexpr Message<Ref<Transform>> RoleShootStop{"RoleShootStop"};

// ---- Items, skills and machines

inline constexpr Message<Ref<GProsthesisSkillBase>> ProSkillFitUpToBody{"ProSkillFitUpToBody"};
inline constexpr Message<> PlayerSkillUpdate{"PlayerSkillUpdate"};
inline constexpr Message<> PlayerSkillIsReady{"PlayerSkillIsReady"};
inline constexpr Message<> PlayerSkillTrigger{"PlayerSkillTrigger"};
inline constexpr Message<Ref<GProsthesisSkillBase>> SkillTrigger{"SkillTrigger"};
inline constexpr Message<Item, Vector3> MachineTakeProsthesisDrop{"MachineTakeProsthesisDrop"};  // Which way it falls.
inline constexpr Message<Item, Vector3> MachineTakeProsthesisRemove{"MachineTakeProsthesisRemove"};
inline constexpr Message<Item> MachineProsthesisRemoved{"MachineProsthesisRemoved"};

// ---- Views

inline constexpr Message<bool> UIViewTouchEnable{"UIViewTouchEnable"};
inline constexpr Message<bool> UIViewOpen{"UIViewOpen"};
inline constexpr Message<bool> UIFullScreenViewOpen{"UIFullScreenViewOpen"};
inline constexpr Message<bool> UIRoleInfoOpen{"UIRoleInfoOpen"};
inline constexpr Message<bool> UISettingViewCtr{"UISettingViewCtr"};
inline constexpr Message<bool> RootViewCtr{"RootViewCtr"};
inline constexpr Message<Text, bool> CtrUIViewByName{"CtrUIViewByName"};
inline constexpr Message<Text> ChangeLanguage{"ChangeLanguage"};  // The language's code.
inline constexpr Message<> UIRoleInfoUpdateData{"UIRoleInfoUpdateData"};
inline constexpr Message<const Sprite*> UIRoleRanelBoxSelDown{"UIRoleRanelBoxSelDown"};    // The icon held.
inline constexpr Message<const Sprite*, Text> UIRoleRanelBoxSelUp{"UIRoleRanelBoxSelUp"};  // The icon, the item.
inline constexpr Message<bool, int> UIPackagePanelSetUp{"UIPackagePanelSetUp"};            // Fits, and the site.
// Shown, the text, where, and for a wide box its size and alignment.
inline constexpr Message<bool, Text, Vector3, Vector2, int> UIWorldDesInfoCtr{"UIWorldDesInfoCtr"};
inline constexpr Message<bool, Text, Text, Vector3> UIWorldProInfoCtr{"UIWorldProInfoCtr"};  // Item, skill, where.
// Where, the name, the description, and the item's skills.
inline constexpr Message<Vector3, Text, Text, std::vector<std::string>> ShowDesInfo{"ShowDesInfo"};
inline constexpr Message<> CloseDesInfo{"CloseDesInfo"};
inline constexpr Message<TextDesStu> ShowTextDesInfo{"ShowTextDesInfo"};
inline constexpr Message<> CloseTextDesInfo{"CloseTextDesInfo"};
inline constexpr Message<> mobileInputDataSaveSuc{"mobileInputDataSaveSuc"};
inline constexpr Message<Ref<UIMobileInputSettingItem>> MobileInputSettingItemSel{"MobileInputSettingItemSel"};
inline constexpr Message<Vector3, Vector3> TeachHandMove{"TeachHandMove"};  // From, to.
inline constexpr Message<> TeachHandClose{"TeachHandClose"};

}  // namespace Msg
