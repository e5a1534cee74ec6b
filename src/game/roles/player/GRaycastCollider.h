// The player's probe. It tells which sides are free of walls, which enemy is nearest and what can be picked up, and
// once a frame deals with what the player overlaps: enemies hurt, trigger areas are told, goods are caught.
#pragma once

#include <functional>
#include <map>

#include "game/core/ColliderCalUtil.h"
#include "game/roles/IColliderListen.h"

// True for each side that is free.
struct GRaycastRes {
    bool left = true, right = true, up = true, down = true;
};

// A trigger area that the probe is in.
struct GCastAreaTriggerStu {
    Ref<Transform> target;
    bool isExit = false;   // Despite the name: seen in this frame.
    bool touched = false;  // Its listener has been told.
};

class GRaycastCollider : public Component {
public:
    using Receiver = std::function<void(const std::string& name, const Payload& objs)>;
    using TriggerAreas = std::map<int, GCastAreaTriggerStu>;  // By the id of the area's transform.

    static void Describe(Fields<GRaycastCollider>& fields);

    // What receivers hear, with [the object caught].
    static constexpr const char* goodsMessage = "Goods";

    void RegisterMsg(Receiver callback) { colResCalls.push_back(std::move(callback)); }
    void ActionMsg(const std::string& name, const Payload& objs);

    TriggerAreas& GetTiggerAreaDicByTag(const std::string& tag) { return areaTriggerDic[tag]; }
    bool IsTriggingByTag(const std::string& tag) { return !GetTiggerAreaDicByTag(tag).empty(); }

    GRaycastRes GetGRaycastRes() const;

    // As much of `step` as the walls allow. Each axis is stopped on its own, so that the player slides along them.
    Vector2 LimitStep(Vector2 step) const;
    // No ray of the walk would start inside a wall there, so that the player can walk on from it. Wherever a walk
    // can take the player, this holds.
    bool CanStandAt(Vector2 position) const;

    Ref<Transform> GetEnemyTarget() const;
    std::vector<CastHit> GetHit2DByCollider() const;
    Ref<SceneObject> GetObjectByCollider();

    void HitAnalyzeUpdate();

    // Goods that the player puts down are not caught again before the probe is well clear of them.
    void LeaveAlone(Ref<SceneObject> goods);

    // The object just caught was not taken, and is to be offered again.
    void ForgetCatch() { preCatchObject = nullptr; }

private:
    void OnFirstFrame() override;

    // `sign` is 1 for right or up, and -1 for left or down.
    bool SideIsFree(Vector2 position, float sign) const;
    bool EndIsFree(Vector2 position, float sign) const;
    Vector2 SearchCenter() const;
    Ref<SceneObject> AskForCatch(Ref<Collider> goods);

    void TouchEnemy(Ref<Collider> enemy);
    void CatchGoods(Ref<Collider> goods);
    void ReleasePutDownGoods(Vector2 center, Vector2 size);
    void NotifyAreas(TriggerAreas& areas);

    Vector2 RaySpace{};   // Between the rays of the up and down fans (x), and of the side fans (y).
    Vector2 RayNum{};     // In each side fan (x), and in the up and the down fan (y).
    Vector2 OriDeltaX{};  // Where the right fan's first ray starts; the left fan mirrors it.
    Vector2 OriDeltaY{};  // Where the up fan's first ray starts; the down fan mirrors it...
    Vector2 yADD{};       // ...and both are lifted by this y
    Vector2 RayCenter{};  // and by this one.
    Vector3 RayLength{};  // Of the side rays (x), and of the up and down rays (y).
    Ref<BoxCollider> m_Collider;
    Vector3 colliderOffset{};  // Of the pick box and of the search for enemies.
    Vector3 colliderSize{};

    std::map<std::string, TriggerAreas> areaTriggerDic;
    std::vector<Receiver> colResCalls;
    Ref<Transform> preCatchObject;  // Handed over last, and not asked for again while the probe is on it.
    std::vector<Ref<Transform>> putDown;
};
