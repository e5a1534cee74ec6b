/*
 * Small changes to the base's flight: a fixed bounce count, a fixed measure of progress, and a
 * sprite chosen by the side aimed at.
 */
#include "game/bullet/kinds/SimpleBullets.h"

#include "engine/physics/Spring.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ConstDefine.h"

REGISTER_COMPONENT(Bullet025);
REGISTER_COMPONENT(Bullet204Ball);
REGISTER_COMPONENT(BulletMonster13);
REGISTER_COMPONENT(BulletRYRender);

// In the first frame of each flight, so as to come after the weapon's own count.
void Bullet025::OnFrame() {
    constexpr int bounces = 50;
    // The exchange lets only the first frame write the count. Writing it each frame would give
    // back the bounces already used.
    if (!std::exchange(bouncesGiven, true)) bounceCount = bounces;
    BulletBase::OnFrame();
}

void Bullet025::Reset() {
    BulletBase::Reset();
    bouncesGiven = false;
}

float BulletMonster13::MoveProcess() const {
    constexpr float fullWay = 6;
    // 3 units flown give 0.5, and from 6 on it stays at 1.
    return Clamp01(moveDistance / fullWay);
}

void BulletMonster13::Reset() {
    BulletBase::Reset();
    for (const Ref<Spring> spring : GetComponents<Spring>()) spring->Remove();
    for (const Ref<Body> body : GetComponents<Body>()) body->Remove();
}

void BulletRYRender::Describe(Fields<BulletRYRender>& fields) {
    fields.Inherit<BulletBase>().Add("rSprite", &BulletRYRender::rSprite).Add("ySprite", &BulletRYRender::ySprite);
}

void BulletRYRender::SetCastTag(const std::string& tag) {
    BulletBase::SetCastTag(tag);
    if (!render) return;
    // With any other tag the bullet keeps the sprite it wears.
    if (tag == ConstDefine::PlayerTag) render->SetSprite(rSprite);
    if (tag == ConstDefine::EnemyTag) render->SetSprite(ySprite);
}
