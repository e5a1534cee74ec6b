/*
 * Waits a second after a target is found, gathers the linkers around, sorts them by x and joins
 * each to the next with a beam. The neighbour pointers set by a join are what a dying link uses to
 * bring its two sides together. `connected` keeps a linker that is already claimed from gathering
 * a chain of its own.
 */
#include "game/AI/robots/Robot_4AIB.h"

#include "game/AI/BehaviourActions.h"
#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"
#include "game/core/time/Waits.h"
#include "game/weapon/IWeaponListen.h"
#include "game/weapon/robots/Robot4SelfWeapon.h"

REGISTER_COMPONENT(Robot_4AIB);

namespace {

constexpr float gatherSeconds = 1;
constexpr float chainRadius = 10;
constexpr float tooClose = 1;  // Squared.

}  // namespace

void Robot_4AIB::ScriptInit() {
    GetRoleAction();
}

void Robot_4AIB::BehaviourTreeInit() {
    BehaviourTree()->SetBavAction(Actions::FindEnemy, [this] { FindEnemy(); });
}

Ref<Transform> Robot_4AIB::GetLineTargetTransform() {
    return GetTransform()->Find("shootFirePos");
}

Ref<Robot4SelfWeapon> Robot_4AIB::LinkWeapon() {
    return GetComponent<Robot4SelfWeapon>();
}

bool Robot_4AIB::TooCloseAway(Ref<Robot_4AIB> robot) const {
    return robot && Util::Distance(GetTransform()->Position(), robot->GetTransform()->Position()) <= tooClose;
}

void Robot_4AIB::BeFoundTarget() {
    GetRoleAction()->PlayAnimation("MOVE");
    FindSameBuddy();
}

void Robot_4AIB::FindSameBuddy() {
    StartRoutine(GatherChain());
}

Routine Robot_4AIB::GatherChain() {
    co_await HeldSeconds(gatherSeconds);
    // Another linker may have claimed this one during the wait; that chain then stands.
    if (connected) co_return;

    std::vector<Ref<Robot_4AIB>> chain;
    for (const Ref<Collider> collider : ColliderCalUtil::OverlapCircle(Position(), chainRadius)) {
        const Ref<Robot_4AIB> robot =
            collider->Tag() == ConstDefine::EnemyTag ? collider->GetComponent<Robot_4AIB>() : nullptr;
        // A robot with several colliders turns up several times, and a second entry could have it
        // joined to itself.
        if (!robot || std::ranges::find(chain, robot) != chain.end()) continue;
        robot->connected = true;
        chain.push_back(robot);
    }
    // Linkers at x 3, -1 and 5 are put in the order -1, 3, 5, which gives two beams: -1 to 3 and 3
    // to 5.
    std::ranges::stable_sort(chain, {}, [](Ref<Robot_4AIB> robot) { return robot->GetTransform()->Position().x; });
    for (std::size_t i = 1; i < chain.size(); ++i) Join(*chain[i - 1], *chain[i]);
}

bool Robot_4AIB::Join(Robot_4AIB& left, Robot_4AIB& right) {
    const Ref<IWeaponListen> weapon = left.GetComponentInChildren<IWeaponListen>();
    if (!weapon || !right.GetComponentInChildren<IRoleActionListen>()) return false;
    left.nextRobot = &right;
    right.previousRobot = &left;
    const Ref<BulletBase> beam =
        weapon->CreateLineBullet(left.GetLineTargetTransform(), right.GetLineTargetTransform());
    for (Robot_4AIB* robot : {&left, &right}) {
        robot->GetRoleAction()->PlayAnimation("ATTACK");
        // Both ends list the same beam, so whichever dies first can remove it.
        if (const auto links = robot->LinkWeapon(); links && beam) links->AddLineBulletList(beam);
    }
    return true;
}

void Robot_4AIB::Die() {
    StopAllRoutines();
    AIBehaviour::Die();
    if (const auto links = LinkWeapon()) links->RemoveBullets();

    const Ref<Robot_4AIB> previous = previousRobot, next = nextRobot;
    const auto standing = [](Ref<Robot_4AIB> robot) { return robot && robot->GetRoleState() != RoleState::DEAD; };
    // At an end of the chain one side is null and nothing is joined. Otherwise the join overwrites
    // both neighbours' pointers to the dead link.
    if (standing(previous) && standing(next)) Join(*previous, *next);
}
