// Small rules and operations that every subsystem uses. Distances and angles lie in the x-y plane; angles are degrees.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/ConstDefine.h"
#include "game/core/hub/Payload.h"

class GProsthesisAbs;
class Label;
class Material;

class Util {
public:
    using Call = std::function<void()>;

    // ---- Chance (UtilRules.cpp)

    static bool Roll100Percent(int value);
    static bool Roll1000Percent(int value);
    static int GetRoll100Percent();  // 1 to 100.
    static float SinRandomValue();   // 0 to 1.

    // ---- Depth: what stands higher is drawn further back

    static Vector3 WorldPosTranslateZ(Vector3 pos) { return WorldPosTranslateZ(pos, pos); }
    // `ori` with the depth that belongs to the height of `pos`.
    static Vector3 WorldPosTranslateZ(Vector3 ori, Vector3 pos);
    static Vector3 WorldPosCopyNoZ(Vector3 ori, Vector3 pos) { return {pos.x, pos.y, ori.z}; }
    static Vector3 SetPosZ(Vector3 pos, float z) { return {pos.x, pos.y, z}; }

    // ---- Distances and angles

    // These two are SQUARED.
    static float Distance(Vector3 start, Vector3 end) { return DistanceV2(Vector2(start), Vector2(end)); }
    static float DistanceV2(Vector2 start, Vector2 end) { return glm::dot(end - start, end - start); }

    static float DistanceReal(Vector3 start, Vector3 end) { return std::sqrt(Distance(start, end)); }
    static float DistanceV2Real(Vector2 start, Vector2 end) { return std::sqrt(DistanceV2(start, end)); }

    // The direction from `target2` to `target1`, -180 to 180.
    static float GetAngleByPos(Vector3 target1, Vector3 target2) { return AngleOf(Vector2(target1 - target2)); }
    static Vector2 GetPosByAngle(float angle) { return DirectionOf(angle); }
    static float Get360Angle(float angle);     // A negative multiple of 360 gives 360.
    static float GetSignedAngle(float angle);  // Above -180, up to 180.
    static Vector3 RotatePos(Vector3 pos, float radians);
    static Vector3 GetEllipsePosByRate(float rate, float angle);
    static Vector3 GetMoveRandomByRadius(Vector3 pos, float radius);
    static float ClampRatio01(float a, float b, float value);

    // The pointer's place in the world.
    static Vector2 GetMouseWorldPos();

    // ---- Payload readers: an item that is missing or of another type gives the default

    template <class T>
    static T ObjConvertObj(const Payload& objs, int index, T def = T{}) {
        return objs[index].As<T>().value_or(std::move(def));
    }
    template <class T>
    static T ObjConvertObj(const Boxed& obj) {
        return obj.As<T>().value_or(T{});
    }

    // An object by its class, a base class or an interface.
    template <class T>
    static Ref<T> ObjConvertT(const Payload& objs, int index) {
        return objs[index].AsObject<T>();
    }
    template <class T>
    static Ref<T> ObjConvertT(const Boxed& obj) {
        return obj.AsObject<T>();
    }

    // These convert between numbers, flags and texts, and log what they cannot convert.
    static int ObjConvertToInt(const Boxed& obj);
    static std::string ObjConvertToStr(const Boxed& obj);

    // ---- Lists

    template <class T>
    static std::optional<std::vector<T>> GetListCopy(const std::vector<T>& list) {
        return list.empty() ? std::nullopt : std::optional(list);
    }
    // Walks a copy, so the call may change the list.
    static void ProsthesisListAction(std::vector<Ref<GProsthesisAbs>> list,
                                     const std::function<void(Ref<GProsthesisAbs>)>& call);

    // ---- Free positions, as a rule cell centres of the path grid (UtilSearch.cpp)

    // What a search gives when it finds nothing.
    static constexpr Vector3 noPosition{0, 0, ConstDefine::UpperLimitWoldPosZ};
    static bool IsNoPosition(Vector3 pos) { return pos.z >= ConstDefine::UpperLimitWoldPosZ; }

    // The walkable cells from `unlessRange` to `range` away, and one of them.
    static std::vector<Vector3> GetNoBarrierListPositionCircleByAStar(Vector3 targetPos, float range,
                                                                      float unlessRange);
    static Vector3 GetRandomNoBarrierPositionCircleByAStar(Vector3 targetPos, float range, float unlessRange);

    // A walkable cell that is from `unlessRange` to `range` cells away on both axes.
    static Vector3 GetRandomNoBarrierPositionBoxByAStar(Vector3 targetPos, int range, int unlessRange);
    static Vector3 GetRandomNoBarrierPosUnlessTargetPos(Vector3 targetPos, float unlessRange);
    static bool IsNoBarrierListPositionCircleByAStar(Vector3 targetPos, float range);
    // The nearest point within `range` of `pos`, in steps of a path cell, that is walkable and at which a box of
    // `size`, centred `rise` above the point, touches no barrier: `pos` itself when it is. The no-position sentinel
    // when there is none.
    static Vector3 GetNearestOpenPosition(Vector3 pos, Vector2 size, float rise, float range);

    // The end of a line of that length that crosses nothing on `castLayer`, which is a layer's number.
    static Vector3 GetLineRayRandomPos(Vector3 startPos, float length, int castLayer);

    // ---- Material effects, each of which ignores a missing material (UtilEffects.cpp)

    static void Init();  // Builds the ramps of the hit flashes.
    static void HitRedEffect(Ref<Material> mat);
    static void HitWhiteEffect(Ref<Material> mat);
    static void RoleMatEffect(Ref<Material> mat, Color color);
    static void MatOutlineCtr(Ref<Material> mat, bool value);
    static void MatBodyFireCtr(Ref<Material> mat, bool value);
    static void MatShieldGodCtr(Ref<Material> mat, bool value);

    // Reveals the text character by character over `time` unscaled seconds, on a timer of `host`.
    static void UITextRollAnima(Ref<Component> host, std::string str, Ref<Label> textLabel, float time,
                                Call frameCall = {});

    // ---- Pooled objects, active, or nothing when the template is missing (UtilCreation.cpp)

    static Ref<SceneObject> CreateEntityByPath(std::string_view path, Vector3 worldPos);

    // These go back to their pool by themselves, and then call back. A `time` of 0 leaves the object out.
    static Ref<SceneObject> RecycleObjCreateByTime(std::string_view path, float time, Call callback = {});
    static Ref<SceneObject> RecycleObjCreateByAnimaOnce(std::string_view path, std::string_view animaName,
                                                        Call callback = {});

    // `bornCall` comes at the moment when the enemy is to appear.
    static void CreateEnemyAppearAnima(Vector3 pos, Call bornCall);

    // Drops, thrown with the velocity `vol`. With `bounceOne` only the first bounce of a new coin is heard.
    static Ref<SceneObject> CreateCoin(Vector3 pos);
    static Ref<SceneObject> CreateCoin(Vector3 pos, Vector3 vol, bool bounceOne = false);
    static void CreateBlood(Vector3 pos);
    static void CreateBlood(Vector3 pos, Vector3 vol);
};
