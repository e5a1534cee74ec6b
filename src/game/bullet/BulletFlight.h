// A handle to one flight of a bullet. Bullets are pooled, so a Ref that is kept for later may by then lead to somebody
// else's shot; this tests false from the moment that the bullet is back in its pool.
#pragma once

#include "engine/base/Ref.h"

class BulletBase;

class BulletFlight {
public:
    BulletFlight() = default;
    BulletFlight(Ref<BulletBase> flying);
    BulletFlight(BulletBase* flying);

    explicit operator bool() const;

    // Empty once the flight has ended.
    operator Ref<BulletBase>() const { return *this ? bullet : Ref<BulletBase>(); }
    BulletBase* operator->() const { return Ref<BulletBase>(*this).operator->(); }

    bool operator==(const BulletFlight& other) const { return bullet == other.bullet && serial == other.serial; }

private:
    Ref<BulletBase> bullet;
    int serial = 0;
};
