// The kinds of bullet that differ from the base in one small thing.
#pragma once

#include "game/bullet/BulletBase.h"

// Bounces off fifty walls, whatever its weapon says.
class Bullet025 : public BulletBase {
private:
    void OnFrame() override;
    void Reset() override;

    bool bouncesGiven = false;
};

// The fire ball that Bullet204 shows. It is never launched.
class Bullet204Ball : public BulletBase {};

// Measures its progress over six units, whatever its range. A link of a whip: its weapon gives it a body and springs,
// which it loses when its flight ends, so that it comes out of its pool a plain bullet.
class BulletMonster13 : public BulletBase {
public:
    float MoveProcess() const override;
    void Reset() override;
};

// Wears the colours of the side that fires it.
class BulletRYRender : public BulletBase {
public:
    static void Describe(Fields<BulletRYRender>& fields);

    void SetCastTag(const std::string& tag) override;

private:
    const Sprite* rSprite = nullptr;  // Aimed at the player.
    const Sprite* ySprite = nullptr;  // Aimed at the enemies.
};
