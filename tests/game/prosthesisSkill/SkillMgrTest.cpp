/*
 * Checks how the player's skill manager counts copies, charge and casts, using a bare skill "T"
 * defined inline. HitTarget sends RoleHitted messages, from whose damage the manager fills
 * CoolingSec, and TriggerNextSkill spends it. The first cast is free; each later one needs a full
 * charge that a further hit has found full.
 */
#include "../roles/RolesTest.h"
#include "engine/audio/SoundLog.h"
#include "game/bullet/BulletBase.h"
#include "game/prosthesisSkill/GProsthesisSkillMgr.h"
#include "game/roles/RoleInfoMgr.h"

namespace {

class SkillMgr : public RolesTest {
protected:
    SkillMgr() {
        // The override has to be in place before a test adds "T", since the manager builds the
        // skill from this prefab.
        Resources::Override("prefabs/prosthesisSkill/ProsthesisSkill_T",
                            R"({"components": {"GProsthesisSkillBase": {"ID": "T"}}})");
        SpawnPlayer();
        // The manager is looked up by the role's id, so the player must be spawned first.
        skills = RoleInfoMgr::GetProsthesisSkillMgr(player->GetRoleID());
        target = Enemy({1, 0})->GetRoleProperty();
    }

    // The hub's word that one of the player's bullets, or someone else's, hit the target.
    void HitTarget(float damage, bool players = true, bool burst = false) {
        const auto bullet = Templates::Spawn("prefabs/bullet/HumanGunBullet_8mm")->GetComponent<BulletBase>();
        // For a hit that is not the player's, the target owns the bullet itself, which spares a
        // third role.
        bullet->SetOwner(players ? Ref<RoleProperty>(player->GetPlayerRoleProperty()) : target);
        bullet->SetDamage(damage);
        bullet->burstBullet = burst;
        MessageCenter::MessageDispatch("RoleHitted", {HitInfoStu{.attackEntity = bullet, .damage = damage}, target});
    }

    Ref<GProsthesisSkillMgr> skills;
    Ref<RoleProperty> target;
};

TEST_F(SkillMgr, ASkillIsCastFromItsSecondCopyAndThenWaitsForTheChargeOfThePlayersBullets) {
    const SoundLog heard;
    const int& casts = CountMessages("PlayerSkillTrigger");
    const int& ready = CountMessages("PlayerSkillIsReady");
    ASSERT_TRUE(skills);
    EXPECT_TRUE(skills->SkillIsReady());

    // One copy is not enough: the hit adds no charge and the trigger casts nothing.
    skills->AddProsthesisSkill("T");
    HitTarget(100);
    skills->TriggerNextSkill();
    EXPECT_EQ(skills->CoolingSec(), 0);
    EXPECT_EQ(casts, 0);

    skills->AddProsthesisSkill("T");
    // Copies of one id share a single entry, whose level rises instead.
    ASSERT_EQ(skills->GetAllProthesisSkills().size(), 1u);
    EXPECT_EQ(skills->GetAllProthesisSkills()[0]->SkillLevel(), 1);
    skills->TriggerNextSkill();  // The first needs no charge.
    skills->TriggerNextSkill();
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(heard.Count("SkillBingo"), 1);
    EXPECT_FALSE(skills->SkillIsReady());

    // Neither another role's bullet nor a burst bullet of the player's adds charge.
    HitTarget(100, false);
    HitTarget(100, true, true);
    EXPECT_EQ(skills->CoolingSec(), 0);
    // These hits deal 480 and the one on the boss 100, yet the charge reads 500, its limit.
    for (int hit = 0; hit < 4; ++hit) HitTarget(120);
    target.As<EnemyRoleProperty>()->SetEnemyType(EnemyTypeEnum::BOSS);
    HitTarget(100);
    EXPECT_FLOAT_EQ(skills->CoolingSec(), 500);
    // A charge that has just become full is not announced and cannot be spent yet. That takes one
    // more hit, as the next lines show.
    EXPECT_EQ(ready, 0);
    skills->TriggerNextSkill();
    EXPECT_EQ(casts, 1);

    HitTarget(1);  // Finds the charge full, and adds nothing.
    EXPECT_EQ(ready, 1);
    EXPECT_FLOAT_EQ(skills->CoolingSec(), 500);
    skills->TriggerNextSkill();
    EXPECT_EQ(casts, 2);
    EXPECT_EQ(skills->CoolingSec(), 0);
}

TEST_F(SkillMgr, CopiesRaiseTheLevelToThreeAtMostAndRemovingThemEndsTheCasting) {
    // Eight copies are counted although the level stops at 3. Seven removals therefore leave one
    // copy, which is level 0.
    for (int copy = 0; copy < 8; ++copy) skills->AddProsthesisSkill("T");
    const Ref<GProsthesisSkillBase> skill = skills->GetAllProthesisSkills().at(0);
    EXPECT_EQ(skill->SkillLevel(), 3);

    for (int copy = 0; copy < 7; ++copy) skills->RemoveProsthesisSkill("T");
    EXPECT_EQ(skill->SkillLevel(), 0);
    EXPECT_FALSE(skills->CanMagic());
    // Back at two copies, the skill can be cast again from the entry that stayed in the list.
    skills->AddProsthesisSkill("T");
    EXPECT_TRUE(skills->CanMagic());
    EXPECT_EQ(skills->GetAllProthesisSkills().size(), 1u);

    // An id without a prefab leaves the list as it was and reports a fault, which the test has to
    // expect.
    skills->AddProsthesisSkill("missing");
    EXPECT_EQ(skills->GetAllProthesisSkills().size(), 1u);
    ExpectFault("ProsthesisSkill_missing");
}

}  // namespace
