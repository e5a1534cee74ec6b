// The game's clock, and the fixed tags, layers, directions, animation names and depths that all subsystems agree on.
#pragma once

#include <cstdint>

class ConstDefine {
    using Text = const char*;

public:
    // ---- Game time

    // The pause factor times the slow-motion factor.
    static float TimeScale() { return timeScale * gameTimeScale; }
    // Sets the pause factor, from 0 to 1, and the engine's time scale with it.
    static void SetTimeScale(float scale);

    // The slow-motion factor.
    static float GameTimeScale() { return gameTimeScale; }
    static void SetGameTimeScale(float scale) { gameTimeScale = scale; }

    // This frame's step of game time, smoothed.
    static float GetDeltaTime(bool unScaleTime = false);
    // The same without smoothing.
    static float GetRealDeltaTime(bool unScaleTime = false);
    static float GetScaleTime(bool unScaleTime = false) { return unScaleTime ? 1 : TimeScale(); }

    // Unscaled seconds from raising the loading curtain to loading the scene.
    static constexpr float LoadSceneTime = 2;

    // ---- Tags

    static constexpr Text PlayerTag = "Player";
    static constexpr Text EnemyTag = "Enemy";
    static constexpr Text GoodsTag = "Goods";
    static constexpr Text BoxGoodsTag = "BoxGoods";
    static constexpr Text EffectTag = "Effect";
    static constexpr Text WallTag = "Wall";
    static constexpr Text TriggerTag = "Trigger";
    static constexpr Text BoxTriggerTag = "BoxTrigger";

    // ---- Layer numbers

    static constexpr int BarrierLayer = 8;             // Walls and obstacles.
    static constexpr int AstarBarrierLayerIndex = 11;  // Blocks only the path search.
    static constexpr int RoleLayerIndex = 14;
    static constexpr int BulBarrierLayer = 15;  // Stops every bullet.

    // ---- Layer masks

    static constexpr int Barrier2xLayer = 1 << BarrierLayer;
    static constexpr int GroundItemLayer = 1 << 13;
    static constexpr int Role2xLayer = 1 << RoleLayerIndex;
    static constexpr int RoleLayer = Role2xLayer;
    // What the path grid counts as a barrier.
    static constexpr int PathBarrierLayers = Barrier2xLayer | 1 << AstarBarrierLayerIndex | 1 << BulBarrierLayer;

    // ---- Direction codes: Front or Behind, Left or Right, and Up or Down from there

    static constexpr std::uint8_t DIR_F = 0, DIR_FL = 1, DIR_FR = 2, DIR_B = 3, DIR_BL = 4, DIR_BR = 5;
    static constexpr std::uint8_t DIR_R = 8, DIR_L = 9;
    static constexpr std::uint8_t DIR_FRU = 10, DIR_FRD = 11, DIR_BRU = 12, DIR_BRD = 13;
    static constexpr std::uint8_t DIR_BLU = 14, DIR_BLD = 15, DIR_FLU = 16, DIR_FLD = 17;

    // ---- Animation names

    static constexpr Text IDLE_F = "IDLE_F", IDLE_FL = "IDLE_FL", IDLE_FR = "IDLE_FR", IDLE_B = "IDLE_B",
                          IDLE_BL = "IDLE_BL", IDLE_BR = "IDLE_BR";
    static constexpr Text AWAKE_F = "AWAKE_F", AWAKE_FL = "AWAKE_FL", AWAKE_FR = "AWAKE_FR", AWAKE_B = "AWAKE_B",
                          AWAKE_BL = "AWAKE_BL", AWAKE_BR = "AWAKE_BR";
    static constexpr Text CHANGE_F = "CHANGE_F", CHANGE_FL = "CHANGE_FL", CHANGE_FR = "CHANGE_FR",
                          CHANGE_B = "CHANGE_B", CHANGE_BL = "CHANGE_BL", CHANGE_BR = "CHANGE_BR";
    static constexpr Text WALK_F = "WALK_F", WALK_FL = "WALK_FL", WALK_FR = "WALK_FR", WALK_L = "WALK_L",
                          WALK_R = "WALK_R", WALK_B = "WALK_B", WALK_BL = "WALK_BL", WALK_BR = "WALK_BR";
    static constexpr Text HIT_F = "HIT_F", HIT_FL = "HIT_FL", HIT_FR = "HIT_FR", HIT_B = "HIT_B", HIT_BL = "HIT_BL",
                          HIT_BR = "HIT_BR";
    static constexpr Text ATTACK_F = "ATTACK_F", ATTACK_FL = "ATTACK_FL", ATTACK_FR = "ATTACK_FR",
                          ATTACK_B = "ATTACK_B", ATTACK_BL = "ATTACK_BL", ATTACK_BR = "ATTACK_BR",
                          ATTACK_R = "ATTACK_R", ATTACK_L = "ATTACK_L", ATTACK_BLU = "ATTACK_BLU",
                          ATTACK_BLD = "ATTACK_BLD", ATTACK_BRU = "ATTACK_BRU", ATTACK_BRD = "ATTACK_BRD",
                          ATTACK_FLU = "ATTACK_FLU", ATTACK_FLD = "ATTACK_FLD", ATTACK_FRU = "ATTACK_FRU",
                          ATTACK_FRD = "ATTACK_FRD";
    static constexpr Text AIM_F = "AIM_F", AIM_FL = "AIM_FL", AIM_FR = "AIM_FR", AIM_B = "AIM_B", AIM_BL = "AIM_BL",
                          AIM_BR = "AIM_BR", AIM_R = "AIM_R", AIM_L = "AIM_L", AIM_BLU = "AIM_BLU", AIM_BLD = "AIM_BLD",
                          AIM_BRU = "AIM_BRU", AIM_BRD = "AIM_BRD", AIM_FLU = "AIM_FLU", AIM_FLD = "AIM_FLD",
                          AIM_FRU = "AIM_FRU", AIM_FRD = "AIM_FRD";
    static constexpr Text DEAD_F = "DEAD_F", DEAD_FL = "DEAD_FL", DEAD_FR = "DEAD_FR", DEAD_B = "DEAD_B",
                          DEAD_BL = "DEAD_BL", DEAD_BR = "DEAD_BR", DEAD_R = "DEAD_R", DEAD_L = "DEAD_L";
    static constexpr Text BREAK_F = "BREAK_F", BREAK_B = "BREAK_B";
    static constexpr Text REBIRTH_F = "REBIRTH_F", REBIRTH_B = "REBIRTH_B";

    static constexpr Text GunShot = "SHOT";
    static constexpr Text GunReload = "RELOADING";

    static constexpr Text emojiPrefabPath = "prefabs/common/emoji";
    static constexpr Text EMOJI_TALK = "TALK";
    static constexpr Text EMOJI_WAKE = "WAKE";
    static constexpr Text EMOJI_ANGRY = "ANGRY";
    static constexpr Text EMOJI_TALKING = "TALKING";
    static constexpr Text EMOJI_TALKDISAPPER = "TALKDISAPPER";

    // ---- Rooms and skills

    static constexpr Text RoomSpawnItemMulti = "Multi";
    static constexpr int ProSkillLevel1 = 1, ProSkillLevel2 = 2, ProSkillLevel3 = 3;

    // ---- Depths, from back to front. Whatever takes its depth from its height lies near 0.

    static constexpr float floorZValue = 1;
    static constexpr float floorGrain = 0.99f;
    static constexpr float shadowZValue = 0.98f;
    static constexpr float bianZValue = 0.95f;
    static constexpr float floorEffectZValue = 0.94f;
    static constexpr float roleCorpseZ = 0.91f;
    static constexpr float hintZTier = 0.9f;
    static constexpr float roleFloorZValue = 0.5f;
    static constexpr float upperBulletZValue = -0.98f;
    static constexpr float upperEffectZValue = -0.99f;
    static constexpr float transBulletZ = -10;

    // Small steps of depth.
    static constexpr float transZ = 0.001f;
    static constexpr float frontV3 = -0.0001f;
    static constexpr float behindV3 = 0.0001f;
    static constexpr float shadowLocalZValue = 0.00001f;

    // The z of Util::noPosition.
    static constexpr float UpperLimitWoldPosZ = 10000;

private:
    static inline float timeScale = 1;
    static inline float gameTimeScale = 1;
};
