// The enumerations that several subsystems share. Their numbers are fixed: they stand in data tables.
#pragma once

enum class UserViewSite { LOBBY, TEACH, LAND, WARGAME };

enum class RoleTypeEnum { PLAYER, ENEMY, PET, UNKOWN };
enum class EnemyTypeEnum { NORMAL, SPECIAL, BOSS };
enum class RoleDependRelEnum { MAIN, CHILD };
enum class RoleSkinType { FLESH, GHOST, STEEL };
enum class RolePowerType { NORMAL, GREAT };
enum class RoleDirection { FRONT, FRONTRIGHT, FRONTLEFT, RIGHT, LEFT, BEHIND, BEHINDRIGHT, BEHINDLEFT };
enum class RoleDirectionType { DIR_4, DIR_6, DIR_8 };
enum class RoleState { NONE, IDLE, WALK, ATTACK, HIT, DEAD, BREAK, REBIRTH, HIDE, AIM, AWAKE, CHANGE };
enum class AngerLevel { LOW, MIDDLE, HIGH };

enum class BulletState { NONE, IDLE, FLYING, REACH, STOPPING, DISSAPPEAR };
enum class BulletPowerType { NORMAL, SMALL };
enum class WeaponShootSumType { SINGLE, MULTI };
enum class HitType { BULLET, FIRE, HOLY, ELEC, DOUBLE };

enum class GoodState { NONE, FREE, PACKAGE, EQUIP };

enum class GDoorDir { LEFT, MIDDLE, RIGHT };
enum class GDoorType { TEACH, FIT, FIGHT, START, BOSS, CLOSE };

// Which table of waves a fight room draws from.
enum class RoomEnemySpwanType { FIRST, EASY, NORMAL, HARD };
