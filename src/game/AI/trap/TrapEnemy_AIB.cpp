#include "game/AI/trap/TrapEnemy_AIB.h"

#include "game/AI/trap/HintTipCom.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(TrapEnemy_AIB);

namespace {
constexpr float warningSeconds = 3;
}

void TrapEnemy_AIB::OnFirstFrame() {
    AIBehaviour::OnFirstFrame();
    FindEnemy();
}

void TrapEnemy_AIB::AttackTarget() {
    for (const Ref<HintTipCom> tip : GetComponentsInChildren<HintTipCom>()) tip->AnimaSize();
    // Bound to the trap but not targeted at it: the shot outlasts the trap's death, though not its destruction.
    Tweens::DelayedCall(warningSeconds, [this] { Fire(); }).Unscaled().BindTo(this);
}

void TrapEnemy_AIB::Fire() {
    if (attackTarget) GetRoleAction()->AttackTargetBySelfCast(ConstDefine::PlayerTag, attackTarget->RoleCenterPos());
}
