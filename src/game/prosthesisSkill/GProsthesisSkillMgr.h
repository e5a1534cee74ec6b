// The player's active skills and their one shared charge, which the damage of the player's bullets fills. A cast
// fires every skill that can be cast.
//
// Sends "ProSkillFitUpToBody" [skill], "PlayerSkillUpdate", "PlayerSkillIsReady" and "PlayerSkillTrigger".
#pragma once

#include "game/core/hub/Payload.h"
#include "game/prosthesisSkill/GProsthesisSkillBase.h"

class GProsthesisSkillMgr : public Component {
public:
    using Skills = std::vector<Ref<GProsthesisSkillBase>>;

    static void Describe(Fields<GProsthesisSkillMgr>& fields);

    // The object under which all skills hang.
    static Ref<SceneObject> ProthesisObj();

    // Fit or remove one copy. A skill is set up again when a copy makes it castable after it was not.
    void AddProsthesisSkill(const std::string& id);
    void RemoveProsthesisSkill(const std::string& id);
    Ref<GProsthesisSkillBase> GetSkill(const std::string& id) const { return FindSkill(id); }

    void TriggerNextSkill();
    bool CanMagic() const;
    bool IsReady() const;
    bool SkillIsReady() const { return skillIsReady; }

    float CoolingSec() const { return coolingSec; }
    float CoolingSecLimit() const { return coolingSecLimit; }

    Ref<GProsthesisSkillBase> GetDefaultSelPro() const { return selSkill; }
    Ref<GProsthesisSkillBase> SetDefaultLastPro() { return MoveSelection(-1); }
    Ref<GProsthesisSkillBase> SetDefaultNextPro() { return MoveSelection(1); }

    const Skills& GetAllProthesisSkills() const { return prosthesisSkills; }
    const Skills& GetAllIdleProthesisSkills() const { return prosthesisSkillsIdle; }
    const Skills& GetAllCoolingProthesisSkills() const { return prosthesisskillsCooling; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Ref<GProsthesisSkillBase> FindSkill(const std::string& id) const;
    Ref<GProsthesisSkillBase> CreateSkill(const std::string& id);
    Ref<GProsthesisSkillBase> MoveSelection(int step);
    void Charge(const Payload& hit);
    void ShowCastEffect();

    Ref<RoleProperty> m_RoleProperty;
    Ref<RolePackage> m_RolePackage;
    Skills prosthesisSkills;      // In the order of fitting.
    Skills prosthesisSkillsIdle;  // Those that could be cast when they were first fitted.
    Skills prosthesisskillsCooling;
    Ref<GProsthesisSkillBase> selSkill;
    Ref<SceneObject> effectAll;
    int depID = 0;
    float coolingSec = 0;  // The charge, in points of damage.
    float coolingSecLimit = 500;
    bool skillIsReady = true;
};
