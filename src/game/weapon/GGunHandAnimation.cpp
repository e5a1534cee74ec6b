/*
 * Places both hands from one row of a pose table, chosen by the caller's frame index. The hands
 * are optional, and their depth is left alone.
 */
#include "game/weapon/GGunHandAnimation.h"

#include "engine/scene/Transform.h"

REGISTER_COMPONENT(GGunHandAnimation);

namespace {

void Put(Ref<Transform> hand, Vector3 position) {
    // Keeps the hand's own z, so a pose cannot change what it is drawn in front of.
    if (hand) hand->SetLocalPosition({Vector2(position), hand->LocalPosition().z});
}

}  // namespace

void GGunHandAnimation::HandAnimaStr::Describe(Fields<HandAnimaStr>& fields) {
    fields.Add("left", &HandAnimaStr::left).Add("right", &HandAnimaStr::right);
}

void GGunHandAnimation::Describe(Fields<GGunHandAnimation>& fields) {
    fields.Add("leftHand", &GGunHandAnimation::leftHand)
        .Add("rightHand", &GGunHandAnimation::rightHand)
        .Add("fireData", &GGunHandAnimation::fireData)
        .Add("handData", &GGunHandAnimation::handData);
}

void GGunHandAnimation::Pose(const std::vector<HandAnimaStr>& table, int index) {
    // This also covers RecHand on an empty table, which asks for index -1; with 4 poses it asks
    // for 3.
    if (index < 0 || index >= std::ssize(table)) return;
    Put(leftHand, table[index].left);
    Put(rightHand, table[index].right);
}
