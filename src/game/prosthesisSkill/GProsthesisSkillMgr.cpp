/*
 * Holds the player's active skills and fills one charge for all of them from the damage of the
 * player's bullets. AddProsthesisSkill clones a skill for its first copy and raises the count for
 * later ones. RoleHitted messages go to Charge, which adds damage up to the limit and then raises
 * skillIsReady. TriggerNextSkill spends the flag and the charge and casts every skill whose
 * CanMagic holds.
 */
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"

#include "engine/time/ClipPlayer.h"
#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/EnemyRoleProperty.h"
#include "game/roles/HitInfoStu.h"
#include "game/roles/RolePackage.h"

REGISTER_COMPONENT(GProsthesisSkillMgr);

namespace {

constexpr const char* skillPathPrefix = "prefabs/prosthesisSkill/ProsthesisSkill_";
constexpr const char* castEffectPath = "prefabs/skillEft/skill-All";
constexpr float bossChargeShare = 0.2f;

}  // namespace

void GProsthesisSkillMgr::Describe(Fields<GProsthesisSkillMgr>& fields) {
    fields.Add("m_RoleProperty", &GProsthesisSkillMgr::m_RoleProperty)
        .Add("m_RolePackage", &GProsthesisSkillMgr::m_RolePackage)
        .Add("coolingSecLimit", &GProsthesisSkillMgr::coolingSecLimit);
}

Ref<SceneObject> GProsthesisSkillMgr::ProthesisObj() {
    static Ref<SceneObject> prothesisObj;
    // Made on first use, and again if the reference has become empty.
    if (!prothesisObj) prothesisObj = SceneObject::Create("prothesisObj");
    return prothesisObj;
}

void GProsthesisSkillMgr::OnFirstFrame() {
    if (!m_RoleProperty) m_RoleProperty = GTransformExtensions::GetOrAddComponent<RoleProperty>(this);
    if (!m_RolePackage) m_RolePackage = GTransformExtensions::GetOrAddComponent<RolePackage>(this);
    depID = GetTransform()->Id();
    GTransformExtensions::RegisterMsg(this, Msg::RoleHitted, &GProsthesisSkillMgr::Charge);
}

void GProsthesisSkillMgr::OnDestroy() {
    GTransformExtensions::UnRegisterMsg(this, Msg::RoleHitted);
}

void GProsthesisSkillMgr::AddProsthesisSkill(const std::string& id) {
    auto skill = FindSkill(id);
    if (skill) {
        skill->FitUpToBody(1);
        skill->SetUpOnce();
    } else {
        skill = CreateSkill(id);
    }
    if (skill) Msg::ProSkillFitUpToBody.Send(skill);
}

// A skill that can no longer be cast gives up its handlers but stays in the list, so the next
// AddProsthesisSkill finds it and sets it up again. A count of zero is left alone, since
// FitUpToBody would take it below zero.
void GProsthesisSkillMgr::RemoveProsthesisSkill(const std::string& id) {
    const auto skill = FindSkill(id);
    if (!skill || skill->ProsthesisSkillCount() == 0) return;
    skill->FitUpToBody(-1);
    if (!skill->CanMagic()) skill->RemoveOnce();
    Msg::PlayerSkillUpdate.Send();
}

Ref<GProsthesisSkillBase> GProsthesisSkillMgr::FindSkill(const std::string& id) const {
    const auto found = std::ranges::find_if(prosthesisSkills, [&](auto skill) { return skill->ID == id; });
    return found == prosthesisSkills.end() ? nullptr : *found;
}

Ref<GProsthesisSkillBase> GProsthesisSkillMgr::CreateSkill(const std::string& id) {
    const auto original = Templates::Load(skillPathPrefix + id);
    // An id without a prefab, or a prefab without a skill, gives an empty reference, and
    // AddProsthesisSkill then sends no message.
    if (!original || !original->GetComponent<GProsthesisSkillBase>()) return {};

    const auto skill = original->Clone(ProthesisObj()->GetTransform())->GetComponent<GProsthesisSkillBase>();
    prosthesisSkills.push_back(skill);
    skill->FitUpToBody(1);
    skill->depID = depID;
    skill->SetRolePackage(m_RolePackage);
    skill->SetRoleProperty(m_RoleProperty);
    // Comes after the count, package and role are filled in, because a skill's SetUpToBody may
    // already need its wearer.
    skill->SetUpOnce();
    if (skill->CanMagic()) prosthesisSkillsIdle.push_back(skill);
    return skill;
}

bool GProsthesisSkillMgr::CanMagic() const {
    return std::ranges::any_of(prosthesisSkills, [](auto skill) { return skill->CanMagic(); });
}

// Measures the charge against the summed limits of the castable skills, not the manager's own
// limit: limits of 100 and 150 need 250. With nothing castable the sum is 0 and the answer is no.
bool GProsthesisSkillMgr::IsReady() const {
    float needed = 0;
    for (const auto& skill : prosthesisSkills) {
        if (skill->CanMagic()) needed += skill->CoolingSecLimit();
    }
    return needed > 0 && needed <= coolingSec;
}

void GProsthesisSkillMgr::Charge(const Payload& hit) {
    const auto [hitInfo, victim] = Msg::RoleHitted.Read(hit);
    const auto bullet = hitInfo.attackEntity.As<BulletBase>();
    if (!bullet || !victim || bullet->Owner() != m_RoleProperty || !CanMagic()) return;

    // The hit that fills the charge does not raise the flag; a later one does. At 495 of 500 a hit
    // of 10 makes 505, and the next hit finds the limit reached.
    if (coolingSec >= coolingSecLimit) {
        skillIsReady = true;
        Msg::PlayerSkillIsReady.Send();
    } else if (!bullet->burstBullet) {
        const auto enemy = victim.As<EnemyRoleProperty>();
        const bool isBoss = enemy && enemy->EnemyType() == EnemyTypeEnum::BOSS;
        // Damage to a boss counts a fifth: 10 points add 2.
        coolingSec += bullet->Damage() * (isBoss ? bossChargeShare : 1);
        Msg::PlayerSkillUpdate.Send();
    }
}

void GProsthesisSkillMgr::TriggerNextSkill() {
    if (!skillIsReady || !CanMagic()) return;
    // Cleared before the casts, so a second trigger during them is turned away.
    skillIsReady = false;
    coolingSec = 0;

    ShowCastEffect();
    // Walks a copy, because a change to the list during a cast would invalidate the loop.
    for (const auto& skill : Skills(prosthesisSkills)) {
        if (skill->CanMagic()) skill->SkillTrigger();
    }
    Msg::PlayerSkillTrigger.Send();
}

void GProsthesisSkillMgr::ShowCastEffect() {
    // Taken from the pool once and kept, so later casts replay the same object.
    if (!effectAll) effectAll = ObjPool::Dequeue(castEffectPath);
    if (!effectAll || !m_RoleProperty) return;
    effectAll->GetTransform()->SetPosition(
        Util::SetPosZ(m_RoleProperty->RoleCenterPos(), ConstDefine::upperEffectZValue));
    effectAll->SetActive(true);
    if (const auto clip = effectAll->GetComponent<ClipPlayer>()) clip->Play();
}

Ref<GProsthesisSkillBase> GProsthesisSkillMgr::MoveSelection(int step) {
    const auto selected = std::ranges::find(prosthesisSkills, selSkill);
    if (selected != prosthesisSkills.end()) {
        const int index = static_cast<int>(selected - prosthesisSkills.begin()) + step;
        selSkill = prosthesisSkills[std::clamp(index, 0, static_cast<int>(prosthesisSkills.size()) - 1)];
    }
    return selSkill;
}
