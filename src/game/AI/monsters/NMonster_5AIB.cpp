/*
 * Breeds larvae on a timer while it has a target, and lets out a last batch when it dies. OnFrame
 * adds up the time, compares the brood in mEnemies with childNum and asks for an attack; Attack
 * starts Lay, which halts the idle loop, spawns at a set frame of the clip and goes back to
 * idling. The role state works as the lock: ATTACK bars another laying until Idle sets IDLE again.
 * Anger sets the brood limit and the pace, and hits quicken the pace for a time.
 */
#include "game/AI/monsters/NMonster_5AIB.h"

#include "engine/render/SpriteRenderer.h"
#include "game/AI/BehaviourActions.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/data/GAssetMgr.h"
#include "game/core/hub/Msg.h"
#include "game/core/time/Waits.h"
#include "game/levels/RoomSpawnBase.h"
#include "game/prosthesis/GProsthesisAbs.h"

REGISTER_COMPONENT(NMonster_5AIB);

namespace {

struct Brood {
    int cap;
    float layingTime;
};
constexpr Brood broodByAnger[] = {
    {2, 12}, {4, 10}, {7, NMonster_5AIB::usualLayingTime}};  // LOW, MIDDLE, and any other.

constexpr const char* fastLayingTimer = "attack";
constexpr float hurtLayingTime = 3;
constexpr float fastLayingSeconds = 3;

constexpr int layingFrame = 24;
constexpr int larvaeLaid = 3;
constexpr float layingRange = 0.8f;
constexpr float layingVolume = 2;
constexpr float fleshHitVolume = 0.6f;
constexpr int fleshHitSounds = 8;

constexpr int burstFrame = 60;
constexpr int burstLarvae = 8;
constexpr float burstLarvaNearest = 0.5f, burstLarvaFurthest = 1;
constexpr Color husk{0.7058824f, 0.7058824f, 0.7058824f, 1};
constexpr float huskSeconds = 2;

}  // namespace

void NMonster_5AIB::Describe(Fields<NMonster_5AIB>& fields) {
    fields.Inherit<AIBehaviour>()
        .Add("roleDirection", &NMonster_5AIB::roleDirection)
        .Add("monsterChild", &NMonster_5AIB::monsterChild, Names::Template)
        .Add("childNum", &NMonster_5AIB::childNum);
}

void NMonster_5AIB::BehaviourTreeInit() {
    AIBehaviour::BehaviourTreeInit();
    // Puts its own two-clip loop behind the idle action that StartAction asks for.
    BehaviourTree()->SetBavAction(Actions::Idle, [this] { IdleAction(); });
}

void NMonster_5AIB::MessageRegister() {
    AIBehaviour::MessageRegister();
    GTransformExtensions::RegisterMsg(this, Msg::RoleDie, &NMonster_5AIB::OnRoleDie);
}

// Larvae that are shot no longer count; those killed otherwise do.
void NMonster_5AIB::OnRoleDie(const Payload& msg) {
    const auto role = Util::ObjConvertT<RoleProperty>(msg, 0);
    if (!role || !Util::ObjConvertT<BulletBase>(msg, 1)) return;
    // The message is heard for other roles as well; erasing one that is not in the brood changes
    // nothing.
    std::erase(mEnemies, role->GetSceneObject());
}

void NMonster_5AIB::EntitySetup(const std::string& value) {
    // Any other value leaves the direction that was set before.
    if (value == "Left") roleDirection = RoleDirection::LEFT;
    if (value == "Right") roleDirection = RoleDirection::RIGHT;
}

void NMonster_5AIB::SetAngerLevel(AngerLevel level) {
    AIBehaviour::SetAngerLevel(level);
    // Levels past the table are held to its last entry: with three entries, an index of 5 becomes
    // 2.
    const Brood& brood = broodByAnger[std::min(static_cast<std::size_t>(level), std::size(broodByAnger) - 1)];
    childNum = brood.cap;
    attackTime = brood.layingTime;
}

void NMonster_5AIB::StartAction() {
    Act(Actions::FindEnemy);
    Act(Actions::Idle);
}

std::string NMonster_5AIB::SideClip(std::string_view left, std::string_view right) const {
    return std::string(FacesLeft() ? left : right);
}

void NMonster_5AIB::IdleAction() {
    // Without this a second request would leave two loops playing clips over each other.
    StopRoutine(idling);
    idling = StartRoutine(Idle());
}

Routine NMonster_5AIB::Idle() {
    const Ref<RoleAction> body = GetRoleAction();
    body->m_RoleState = RoleState::IDLE;
    while (true) {
        for (int times = Random::Int(1, 3); times > 0; --times)
            co_await ClipEnd(*body, SideClip("IDLE-1_L", "IDLE-1_R"));
        co_await ClipEnd(*body, SideClip("IDLE-2_L", "IDLE-2_R"));
    }
}

void NMonster_5AIB::OnFrame() {
    if (GetRoleState() == RoleState::DEAD || !attackTarget) return;
    m_Time += ConstDefine::GetDeltaTime();
    std::erase_if(mEnemies, [](const Ref<SceneObject>& larva) { return !larva; });
    // The limit is checked before a laying, not for each larva. With a cap of 2 and one larva
    // counted, a laying of three makes four, and the next has to wait until fewer than two are
    // left. Time goes on adding up meanwhile, so a freed place can be filled at once.
    if (m_Time > attackTime && std::ssize(mEnemies) < childNum) {
        m_Time = 0;
        Act(Actions::Attack);
    }
}

void NMonster_5AIB::Attack() {
    if (GetRoleState() == RoleState::ATTACK || GetRoleState() == RoleState::DEAD) return;
    StartRoutine(Lay());
}

Routine NMonster_5AIB::Lay() {
    // The idle loop has to stop first, or its next clip would cut into the laying and the spawning
    // frame might not be reached.
    StopRoutine(idling);
    const Ref<RoleAction> body = GetRoleAction();
    body->m_RoleState = RoleState::ATTACK;
    const ClipWatch heave = PlayClipOnce(*body, SideClip("ATTACK-LEFT", "ATTACK-RIGHT"), layingFrame);
    co_await heave.Frame();
    LayLarvae();
    co_await heave.End();
    IdleAction();
}

Vector3 NMonster_5AIB::BirthPoint() {
    const Vector3 local = GetTransform()->Find("bornPos")->LocalPosition();
    // The marker's offset is taken as drawn for facing right; facing left, an x of 0.5 becomes
    // -0.5. The marker must exist, which LayLarvae checks before calling.
    return Position() + (FacesLeft() ? Vector3(-local.x, local.y, local.z) : local);
}

void NMonster_5AIB::LayLarvae() {
    AudioMgr::PlayOneShoot("Monster-5-Attack", layingVolume);
    if (!GetTransform()->Find("bornPos")) return;
    const auto cells = Util::GetNoBarrierListPositionCircleByAStar(BirthPoint(), layingRange, 0);
    if (cells.empty()) return;
    for (int i = 0; i < larvaeLaid; ++i) {
        // Cells are drawn with repeats, so two larvae of one laying may start on the same spot.
        const Ref<SceneObject> larva = MakeLarva(Random::Pick(cells));
        if (!larva) continue;
        mEnemies.push_back(larva);
        larva->GetComponent<AIBehaviour>()->SetRemoveProWhenDead(false);
        // Each prosthesis the parent wears is handed to the larva as a hidden item, if its asset
        // data is found.
        Util::ProsthesisListAction(AIRolePackage()->EquipProsthesis(), [larva](Ref<GProsthesisAbs> pro) {
            if (const GAssetPrefabInfo* item = GAssetMgr::GetProAssetData(pro->ID)) {
                RoomSpawnBase::GiveItem(larva, *item, RoomSpawnBase::ItemLook::Hidden);
            }
        });
    }
}

// A new larva in the room, counted among its enemies as it is made.
Ref<SceneObject> NMonster_5AIB::MakeLarva(Vector3 at) {
    const Ref<SceneObject> larva = Templates::Spawn(monsterChild);
    // A result that is not empty has an AIBehaviour, which lets LayLarvae use that component
    // without a check.
    if (!larva || !larva->GetComponent<AIBehaviour>()) return {};
    GameMgr::AddEntityToRoom(larva);
    larva->GetTransform()->SetPosition(Util::WorldPosTranslateZ(at));
    Msg::EnemyBorn.Send(1, std::vector{larva});
    Msg::CreateEnemy.Send(1);
    return larva;
}

void NMonster_5AIB::DeadAttack(Vector3 point) {
    // The larva is not added to mEnemies, since the brood limit no longer matters once the parent
    // is dead.
    MakeLarva(point);
}

void NMonster_5AIB::Hitted(HitInfoStu hit) {
    AIBehaviour::Hitted(hit);
    if (AIProperty()->Heart() <= 0) return;
    // A shorter wait applies to time already gathered: at 5 seconds out of 12, a hit makes the
    // next laying due at once, if the brood has room.
    attackTime = hurtLayingTime;
    // Stopping the old timer first makes the quick spell last three seconds from the latest hit,
    // not from the first.
    GBehaviourExtension::TimeCorStop(this, fastLayingTimer);
    GBehaviourExtension::TimeCor(this, fastLayingTimer, fastLayingSeconds, [this] { attackTime = usualLayingTime; });
}

void NMonster_5AIB::DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type) {
    AIBehaviour::DamageHeart(damage, attackEntity, type);
    AudioMgr::PlayOneShoot(fmt::format("bullet_impact_body_flesh_0{}", Random::Int(1, fleshHitSounds)), fleshHitVolume);
}

void NMonster_5AIB::Die() {
    AIBehaviour::Die();
    StartRoutine(Burst());
}

Routine NMonster_5AIB::Burst() {
    const Ref<RoleAction> body = GetRoleAction();
    std::vector<Vector3> cells =
        Util::GetNoBarrierListPositionCircleByAStar(Position(), burstLarvaFurthest, burstLarvaNearest);
    const ClipWatch burst = PlayClipOnce(*body, SideClip("DEAD_L", "DEAD_R"), burstFrame);
    co_await burst.Frame();

    AudioMgr::PlayOneShoot("Monster-5-Explosion");
    // A room that its death has won stays won.
    if (std::ssize(cells) >= burstLarvae && !GameMgr::CanOpenDoor()) {
        for (int i = 0; i < burstLarvae; ++i) {
            const auto drawn = cells.begin() + Random::Below(0, static_cast<int>(cells.size()));
            DeadAttack(*drawn);
            // A used cell is taken out, so the eight larvae start on eight different entries.
            cells.erase(drawn);
        }
    }
    body->CruelTargetBySelfCast(targetTagStr, GetShootPos("shootPos"), nullptr);
    co_await burst.End();
    if (const auto sprite = body->renderTrans ? body->renderTrans->GetComponent<SpriteRenderer>() : nullptr) {
        sprite->TweenColor(husk, huskSeconds).SetTarget(GetTransform());
    }
}
