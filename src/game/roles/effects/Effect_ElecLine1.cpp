/*
 * Draws an electric line between two nodes and shocks the roles that lie across it. SetAttackTag
 * has to come before SetLine, which picks its clips by that tag. SetLine opens the line, lays it
 * once between the two positions and starts a timer that ends in CloseLine. From then on OnFrame
 * tests a box along the line in each frame, until the closing clip is over and Recycle hides the
 * line.
 */
#include "game/roles/effects/Effect_ElecLine1.h"

#include "game/core/ColliderCalUtil.h"
#include "game/core/Core.h"

REGISTER_COMPONENT(Effect_ElecLine1);

namespace {

constexpr int shortestWait = 5, longestWait = 60;
constexpr float openVolume = 2;
constexpr float shockDamage = 2;
constexpr int hitBoxChild = 2;

}  // namespace

void Effect_ElecLine1::Describe(Fields<Effect_ElecLine1>& fields) {
    fields.Inherit<SingleEffectEntity>()
        .Add("renderSpriteRenderer", &Effect_ElecLine1::renderSpriteRenderer)
        .Add("line", &Effect_ElecLine1::line)
        .Add("lineAnima", &Effect_ElecLine1::lineAnima)
        .Add("ySprite", &Effect_ElecLine1::ySprite)
        .Add("rSprite", &Effect_ElecLine1::rSprite)
        .Add("waitSec", &Effect_ElecLine1::waitSec);
}

void Effect_ElecLine1::SetAttackTag(const std::string& tag) {
    SingleEffectEntity::SetAttackTag(tag);
    if (tag == ConstDefine::PlayerTag) MRender()->SetSprite(rSprite);
    if (tag == ConstDefine::EnemyTag) MRender()->SetSprite(ySprite);
}

// A tag of neither side leaves the clip names as they were. An empty far end opens nothing.
void Effect_ElecLine1::SetLine(Ref<Transform> farEnd) {
    if (attackTag == ConstDefine::PlayerTag || attackTag == ConstDefine::EnemyTag) {
        const std::string side = attackTag == ConstDefine::PlayerTag ? "r" : "y";
        appearAnima = side + "-appear";
        loopAnima = side + "-loop";
        disappearAnima = side + "-disappear";
    }
    lastElec = farEnd;
    if (lastElec && line) OpenLine();
}

// Hiding the line also ends the shocks, since OnFrame passes over an inactive line.
void Effect_ElecLine1::Recycle() {
    SingleEffectEntity::Recycle();
    lastElec = nullptr;
    GObjectExtensions::SetSelfActive(line, false);
}

void Effect_ElecLine1::OpenLine() {
    AudioMgr::PlayOneShoot("elecLine-1", openVolume);
    line->SetActive(true);
    lineAnima->PlayFrameAnimaByTypeOnce(appearAnima, [this] { lineAnima->PlayFrameAnimaByType(loopAnima); });
    LayLine();
    // The time runs from the opening, so the appearing clip is part of it. A waitSec of 100 is cut
    // to 60 and one of 2 is raised to 5.
    GBehaviourExtension::TimeCorCall(this, std::clamp(waitSec, shortestWait, longestWait), [this] { CloseLine(); });
}

void Effect_ElecLine1::LayLine() {
    line->SetRotation(Util::GetAngleByPos(lastElec->Position(), line->Position()));
    // Cut, not rounded, to two decimals: 3.456 becomes 3.45.
    const float length = std::trunc(Util::DistanceReal(lastElec->Position(), line->Position()) * 100) / 100;
    renderSpriteRenderer->SetSize({renderSpriteRenderer->Size().x, length});
    line->Find("pos")->SetLocalPosition({length / 2, 0, 0});
}

void Effect_ElecLine1::CloseLine() {
    // The line stays active until this clip ends, so it still shocks while it disappears.
    lineAnima->PlayFrameAnimaByTypeOnce(disappearAnima, [this] { Recycle(); });
}

void Effect_ElecLine1::OnFrame() {
    // The base can recycle the effect here, which hides the line, so the check for an active line
    // has to follow.
    SingleEffectEntity::OnFrame();
    if (!line || !line->ActiveSelf()) return;

    const Vector2 along = DirectionOf(line->Rotation());
    const Affine placement{along, {-along.y, along.x}, line->Child(hitBoxChild)->Position()};
    const Vector2 drawn = renderSpriteRenderer->Size();
    // The sprite's height comes first because the first axis of the box runs along the line.
    const ConvexShape hitBox = ConvexShape::Box(placement, {drawn.y, drawn.x / 2});

    std::array<Ref<Collider>, ColliderCalUtil::mostColliders> buffer;
    for (const Ref<Collider> collider : Physics::Overlap(hitBox, buffer, ConstDefine::RoleLayer)) {
        // An empty tag does not stand for all roles here, as it does in HitAnalyzeUpdate.
        if (collider->Tag() == attackTag) TouchTargetAttack(collider->GetTransform());
    }
}

void Effect_ElecLine1::TouchTargetAttack(Ref<Transform> target) {
    // Sent in each frame: a role that stays across the line for 10 frames gets 10 hits of 2.
    Hit(target, HitType::ELEC, shockDamage);
}
