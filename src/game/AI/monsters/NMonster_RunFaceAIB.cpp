/*
 * Offers the calls of a role with almost nothing behind them: two getters fetch components on
 * demand and keep them, one field is described, and each remaining method here passes its own name
 * to NotImplemented. No call depends on another or on an order, and the two kept components are
 * the one state that the code here changes.
 */
#include "game/AI/monsters/NMonster_RunFaceAIB.h"

#include "game/core/GTransformExtensions.h"
#include "game/roles/NotImplemented.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/roles/motion/GMoveMotionCom.h"

REGISTER_COMPONENT(NMonster_RunFaceAIB);

void NMonster_RunFaceAIB::Describe(Fields<NMonster_RunFaceAIB>& fields) {
    // The key is a string of its own, so renaming the member does not rename it.
    fields.Add("followPlayerStartSec", &NMonster_RunFaceAIB::followPlayerStartSec);
}

Ref<GFrameAnimaController> NMonster_RunFaceAIB::AnimaCtr() {
    // Asking can change the object: if it has no such component, the first call adds one. Later
    // calls return the kept reference and search again if that has become null.
    if (!animaCtr) animaCtr = GTransformExtensions::GetOrAddComponent<GFrameAnimaController>(this);
    return animaCtr;
}

Ref<GMoveMotionCom> NMonster_RunFaceAIB::MotionCom() {
    // Fetched apart from the animation controller, so using one getter does not add the other's
    // component.
    if (!motionCom) motionCom = GTransformExtensions::GetOrAddComponent<GMoveMotionCom>(this);
    return motionCom;
}

// Unlike Hitted, Die and Thrust, whose bodies are empty, this one reports failure. The text is
// typed by hand in each method, so a renamed or copied method needs its text changed as well.
void NMonster_RunFaceAIB::Damage(HitInfoStu) {
    NotImplemented("NMonster_RunFaceAIB::Damage");
}
void NMonster_RunFaceAIB::DropGun(Ref<GWeaponBase>) {
    NotImplemented("NMonster_RunFaceAIB::DropGun");
}
void NMonster_RunFaceAIB::SlowDown(float, float, const std::string&) {
    NotImplemented("NMonster_RunFaceAIB::SlowDown");
}
void NMonster_RunFaceAIB::BeenCollider(Ref<SceneObject>) {
    NotImplemented("NMonster_RunFaceAIB::BeenCollider");
}
void NMonster_RunFaceAIB::GainProthesis(Ref<GProsthesisAbs>) {
    NotImplemented("NMonster_RunFaceAIB::GainProthesis");
}
void NMonster_RunFaceAIB::SetAttackRoleTarget(Ref<RoleProperty>) {
    NotImplemented("NMonster_RunFaceAIB::SetAttackRoleTarget");
}
void NMonster_RunFaceAIB::ChangeRoleColor(Color) {
    NotImplemented("NMonster_RunFaceAIB::ChangeRoleColor");
}
void NMonster_RunFaceAIB::HideRole() {
    NotImplemented("NMonster_RunFaceAIB::HideRole");
}
void NMonster_RunFaceAIB::ShowRole() {
    NotImplemented("NMonster_RunFaceAIB::ShowRole");
}
void NMonster_RunFaceAIB::BeFoundTarget() {
    NotImplemented("NMonster_RunFaceAIB::BeFoundTarget");
}
void NMonster_RunFaceAIB::SetAngerLevel(AngerLevel) {
    NotImplemented("NMonster_RunFaceAIB::SetAngerLevel");
}
void NMonster_RunFaceAIB::SetAttackTag(const std::string&) {
    NotImplemented("NMonster_RunFaceAIB::SetAttackTag");
}
// From here on the methods have results but no return statement, so they rely on NotImplemented
// not coming back. If it did return, running off the end would be undefined behaviour.
Vector3 NMonster_RunFaceAIB::GetRoleCenterWorldPos() {
    NotImplemented("NMonster_RunFaceAIB::GetRoleCenterWorldPos");
}
int NMonster_RunFaceAIB::GetRoleID() {
    NotImplemented("NMonster_RunFaceAIB::GetRoleID");
}
RoleSkinType NMonster_RunFaceAIB::GetRoleSkinType() {
    NotImplemented("NMonster_RunFaceAIB::GetRoleSkinType");
}
Ref<Transform> NMonster_RunFaceAIB::GetLineTargetTransform() {
    NotImplemented("NMonster_RunFaceAIB::GetLineTargetTransform");
}
RoleState NMonster_RunFaceAIB::GetRoleState() {
    NotImplemented("NMonster_RunFaceAIB::GetRoleState");
}
Ref<SceneObject> NMonster_RunFaceAIB::GetRoleGameObj() {
    NotImplemented("NMonster_RunFaceAIB::GetRoleGameObj");
}
Ref<RolePackage> NMonster_RunFaceAIB::GetRolePackage() {
    NotImplemented("NMonster_RunFaceAIB::GetRolePackage");
}
Ref<RoleProperty> NMonster_RunFaceAIB::GetRoleProperty() {
    NotImplemented("NMonster_RunFaceAIB::GetRoleProperty");
}
