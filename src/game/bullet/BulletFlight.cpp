/*
 * Ties a handle to one flight by noting the bullet's serial, which Reset raises when that flight
 * ends.
 */
#include "game/bullet/BulletFlight.h"

#include "game/bullet/BulletBase.h"

BulletFlight::BulletFlight(Ref<BulletBase> flying) : bullet(flying), serial(flying ? flying->flightSerial : 0) {}

BulletFlight::BulletFlight(BulletBase* flying) : BulletFlight(Ref<BulletBase>(flying)) {}

BulletFlight::operator bool() const {
    return bullet && bullet->flightSerial == serial;
}
