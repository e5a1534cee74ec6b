/*
 * Probes the world round the player in two separate ways. Fans of rays against the barrier layer
 * answer questions about walls and cut a step down to what fits, while box and circle overlaps
 * find enemies, trigger areas and goods. HitAnalyzeUpdate is the frame's pass over the overlaps
 * and keeps memory between frames: the areas entered, the goods handed over last and the goods put
 * down. That memory is what turns a lasting overlap into a single touch, untouch or catch. Caught
 * goods go out to the receivers, which may answer with ForgetCatch to have them offered again.
 */
#include "game/roles/player/GRaycastCollider.h"

#include "game/core/Util.h"
#include "game/roles/IRoleActionListen.h"

REGISTER_COMPONENT(GRaycastCollider);

namespace {

// A move is made in strides no longer than this, so that neither speed nor frame rate changes where a wall stops it.
constexpr float longestStride = 0.015f;
constexpr float enemySearchRadius = 2;
constexpr float contactDamage = 1;

// World units on each side of the player's box. Goods that the player put down are let go only once the player is this
// far clear of them, so that a gun's kick or a stumble just off them and back does not take them up again.
constexpr float putDownClearance = 0.15f;

// `count` parallel rays, `spacing` apart.
bool FanIsFree(Vector2 firstStart, Vector2 spacing, float count, Vector2 ray) {
    // The first ray that meets a barrier decides. A count of 0 casts nothing and leaves the side
    // free.
    for (float index = 0; index < count; ++index) {
        const Vector2 start = firstStart + spacing * index;
        if (Physics::FirstOnLine(start, start + ray, ConstDefine::Barrier2xLayer)) return false;
    }
    return true;
}

bool IsGoods(Ref<Collider> collider) {
    return collider->Tag() == ConstDefine::GoodsTag;
}

bool IsOn(const ColliderCalUtil::Overlaps& overlapped, Ref<Transform> goods) {
    return std::ranges::any_of(overlapped, [&](Ref<Collider> collider) {
        return IsGoods(collider) && collider->GetTransform()->IsInside(goods);
    });
}

// Not so while goods are falling or carried.
bool CanBeCaught(const Transform& goods) {
    return std::ranges::any_of(goods.GetComponentsInChildren<Collider>(),
                               [](Ref<Collider> collider) { return collider->IsRunning() && IsGoods(collider); });
}

// Inactive objects are searched too, so an area that was switched off while the player stood in it
// can still be told of the leaving.
Ref<IColliderListen> AreaListener(const GCastAreaTriggerStu& area) {
    return area.target ? area.target->GetComponentInParents<IColliderListen>(Inactive::Include) : nullptr;
}

}  // namespace

void GRaycastCollider::Describe(Fields<GRaycastCollider>& fields) {
    fields.Add("RaySpace", &GRaycastCollider::RaySpace)
        .Add("RayNum", &GRaycastCollider::RayNum)
        .Add("OriDeltaX", &GRaycastCollider::OriDeltaX)
        .Add("OriDeltaY", &GRaycastCollider::OriDeltaY)
        .Add("yADD", &GRaycastCollider::yADD)
        .Add("RayLength", &GRaycastCollider::RayLength)
        .Add("RayCenter", &GRaycastCollider::RayCenter)
        .Add("m_Collider", &GRaycastCollider::m_Collider)
        .Add("colliderOffset", &GRaycastCollider::colliderOffset)
        .Add("colliderSize", &GRaycastCollider::colliderSize);
}

void GRaycastCollider::OnFirstFrame() {
    if (!m_Collider) m_Collider = GetComponentInChildren<BoxCollider>();
}

void GRaycastCollider::ActionMsg(const std::string& name, const Payload& objs) {
    // Walks a copy, so a receiver may register another during the call without upsetting the loop.
    // The newcomer hears the next message.
    for (const Receiver& receiver : std::vector(colResCalls)) receiver(name, objs);
}

// ---- Walls

GRaycastRes GRaycastCollider::GetGRaycastRes() const {
    const Vector2 position = GetTransform()->Position();
    return {SideIsFree(position, -1), SideIsFree(position, 1), EndIsFree(position, 1), EndIsFree(position, -1)};
}

Vector2 GRaycastCollider::LimitStep(Vector2 step) const {
    const Vector2 start = GetTransform()->Position();
    // The longer axis sets the number of strides: a step of (0.04, 0.02) gives 0.04 / 0.015 =
    // 2.67, rounded up to 3, each of about (0.0133, 0.0067). A zero step gives no strides and
    // returns zero.
    const float strides = std::ceil(std::max(std::abs(step.x), std::abs(step.y)) / longestStride);
    Vector2 moved{};
    for (float taken = 0; taken < strides; ++taken) {
        if (step.x != 0 && SideIsFree(start + moved, glm::sign(step.x))) moved.x += step.x / strides;
        // Tested from the place that the x part has just reached, so a diagonal step cannot cut
        // into a corner that each axis alone would clear.
        if (step.y != 0 && EndIsFree(start + moved, glm::sign(step.y))) moved.y += step.y / strides;
    }
    return moved;
}

bool GRaycastCollider::CanStandAt(Vector2 position) const {
    // The box round the first and last starts of the four fans.
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const float sign : {-1.0f, 1.0f}) {
        const Vector2 side{sign * OriDeltaX.x, OriDeltaX.y},
            end{OriDeltaY.x, sign * OriDeltaY.y + RayCenter.y + yADD.y};
        // The last start lies count - 1 spacings from the first: 3 rays 0.1 apart end 0.2 further
        // on. The max keeps a fan without rays from reaching backwards.
        for (const Vector2 start : {side, side + Vector2(0, RaySpace.y) * std::max(0.0f, RayNum.x - 1), end,
                                    end + Vector2(RaySpace.x, 0) * std::max(0.0f, RayNum.y - 1)}) {
            low = glm::min(low, start);
            high = glm::max(high, start);
        }
    }
    return !Physics::AnyInBox(position + (low + high) * 0.5f, high - low, ConstDefine::Barrier2xLayer);
}

bool GRaycastCollider::SideIsFree(Vector2 position, float sign) const {
    const Vector2 first{sign * OriDeltaX.x, OriDeltaX.y};
    return FanIsFree(position + first, {0, RaySpace.y}, RayNum.x, {sign * RayLength.x, 0});
}

bool GRaycastCollider::EndIsFree(Vector2 position, float sign) const {
    // Only OriDeltaY.y changes sign; the lifts count the same way for both fans. With 0.2 there
    // and lifts of 0.1 in sum, the up fan starts at 0.3 and the down fan at -0.1.
    const Vector2 first{OriDeltaY.x, sign * OriDeltaY.y + RayCenter.y + yADD.y};
    return FanIsFree(position + first, {RaySpace.x, 0}, RayNum.y, {0, sign * RayLength.y});
}

// ---- Searches

Vector2 GRaycastCollider::SearchCenter() const {
    return GetTransform()->Position() + colliderOffset;
}

// Gives null when no living enemy is in reach. The circle finds colliders, but the distances
// compared run to each role's centre, and on a tie the one found first stays.
Ref<Transform> GRaycastCollider::GetEnemyTarget() const {
    const Vector2 center = SearchCenter();
    Ref<Transform> nearest;
    float nearestDistance = 0;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(center, enemySearchRadius)) {
        if (collider->Tag() != ConstDefine::EnemyTag) continue;
        const Ref<RoleProperty> enemy = collider->GetComponent<RoleProperty>();
        if (!enemy || !enemy->Alive()) continue;
        const float distance = Util::DistanceV2(enemy->RoleCenterPos(), center);
        if (nearest && distance >= nearestDistance) continue;
        nearest = enemy->GetTransform();
        nearestDistance = distance;
    }
    return nearest;
}

std::vector<CastHit> GRaycastCollider::GetHit2DByCollider() const {
    // The buffer is made as large as a query may need, then cut to the hits really written.
    std::vector<CastHit> hits(ColliderCalUtil::mostColliders);
    hits.resize(Physics::CastBox(SearchCenter(), colliderSize, {}, hits).size());
    return hits;
}

// The first goods or box in the overlap settles the answer, and later ones are not looked at.
// Unlike CatchGoods, it ignores preCatchObject and putDown, so the pick button can take up goods
// that the frame pass leaves alone.
Ref<SceneObject> GRaycastCollider::GetObjectByCollider() {
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapBox(SearchCenter(), colliderSize)) {
        if (!IsGoods(collider) && collider->Tag() != ConstDefine::BoxGoodsTag) continue;
        const Ref<SceneObject> caught = AskForCatch(collider);
        // A listener may hand over a different object from the one touched. Without a listener, or
        // when it gives null, the collider's own object is used.
        return caught ? caught : collider->GetSceneObject();
    }
    return {};
}

Ref<SceneObject> GRaycastCollider::AskForCatch(Ref<Collider> goods) {
    const Ref<IColliderListen> listener = goods->GetComponentInParents<IColliderListen>();
    return listener ? listener->ColliderCatch({GetTransform(), goods->GetTransform()}) : nullptr;
}

// ---- What the player overlaps

void GRaycastCollider::HitAnalyzeUpdate() {
    if (!m_Collider) return;
    // Marks every known area as not seen. The loop below sets the mark again for those still
    // overlapped, and NotifyAreas treats the rest as left.
    for (auto& [tag, areas] : areaTriggerDic) {
        for (auto& [id, area] : areas) area.isExit = false;
    }

    const Vector2 center = Vector2(GetTransform()->Position()) + m_Collider->Offset();
    ReleasePutDownGoods(center, m_Collider->Size());  // Before the query below, whose buffer it shares.
    const ColliderCalUtil::Overlaps overlapped = ColliderCalUtil::OverlapBox(center, m_Collider->Size());
    // Forgetting the last catch once the player is off it lets the same goods be caught on the
    // next visit.
    if (preCatchObject && !IsOn(overlapped, preCatchObject)) ForgetCatch();
    for (const Ref<Collider> collider : overlapped) {
        const std::string& tag = collider->Tag();
        if (tag == ConstDefine::EnemyTag) {
            TouchEnemy(collider);
        } else if (tag == ConstDefine::TriggerTag || tag == ConstDefine::BoxTriggerTag) {
            // A new area gets a fresh entry with touched false; a known one keeps its flag.
            // Several colliders on one transform share the entry, so its listener is told once.
            GCastAreaTriggerStu& area = GetTiggerAreaDicByTag(tag)[collider->GetTransform()->Id()];
            area.target = collider->GetTransform();
            area.isExit = true;
        } else if (IsGoods(collider)) {
            CatchGoods(collider);
        }
    }

    for (auto& [tag, areas] : areaTriggerDic) NotifyAreas(areas);
}

// Runs in each frame that the overlap lasts, so any pause between hits has to come from Hitted.
// Ghosts do no contact damage.
void GRaycastCollider::TouchEnemy(Ref<Collider> enemy) {
    const Ref<IRoleActionListen> self = GetComponent<IRoleActionListen>();
    const Ref<IRoleActionListen> other = enemy->GetComponent<IRoleActionListen>();
    if (!self || !other || other->GetRoleSkinType() == RoleSkinType::GHOST) return;
    self->Hitted({.enemyRole = enemy->GetComponent<RoleProperty>(), .damage = contactDamage});
}

void GRaycastCollider::CatchGoods(Ref<Collider> goods) {
    const Ref<Transform> transform = goods->GetTransform();
    const auto holdsIt = [&](Ref<Transform> dropped) { return transform->IsInside(dropped); };
    if (transform == preCatchObject || std::ranges::any_of(putDown, holdsIt)) return;

    const Ref<SceneObject> caught = AskForCatch(goods);
    // A refusal leaves no trace, so the goods are asked again in the next frame.
    if (!caught) return;
    // Must be set before the message goes out: a receiver may call ForgetCatch while handling it,
    // as RolePlayer does during a reload, and a later assignment would undo that.
    preCatchObject = caught->GetTransform();
    ActionMsg(goodsMessage, {caught});
}

void GRaycastCollider::LeaveAlone(Ref<SceneObject> goods) {
    putDown.push_back(goods->GetTransform());
}

void GRaycastCollider::ReleasePutDownGoods(Vector2 center, Vector2 size) {
    if (putDown.empty()) return;
    // Grows the box by the clearance on both sides: a width of 0.6 becomes 0.9.
    const ColliderCalUtil::Overlaps near = ColliderCalUtil::OverlapBox(center, size + 2 * putDownClearance);
    // Goods that no longer exist are dropped first, which also guards the dereference. The others
    // must be both clear of the player and catchable, so a gun still falling stays listed even
    // when the overlap does not show it.
    std::erase_if(putDown, [&](Ref<Transform> goods) { return !goods || (!IsOn(near, goods) && CanBeCaught(*goods)); });
}

void GRaycastCollider::NotifyAreas(TriggerAreas& areas) {
    for (auto entry = areas.begin(); entry != areas.end();) {
        // A copy, because the entry is erased before the listener is called. By then
        // IsTriggingByTag no longer counts the area.
        const GCastAreaTriggerStu area = entry->second;
        if (area.isExit) {
            ++entry;
            continue;
        }
        entry = areas.erase(entry);
        if (const auto listener = AreaListener(area)) listener->ColliderUnTouch({GetTransform(), area.target});
    }
    // Areas entered are told after those left, so within one tag a direct change from one area to
    // another arrives as untouch, then touch. An area without a listener stays untouched and is
    // looked up again each frame.
    for (auto& [id, area] : areas) {
        const Ref<IColliderListen> listener = area.touched ? nullptr : AreaListener(area);
        if (!listener) continue;
        area.touched = true;
        listener->ColliderTouch({GetTransform(), area.target});
    }
}
