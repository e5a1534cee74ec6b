/*
 * Registers the marker as a component and adds no behaviour.
 */
#include "game/AI/gun/GunEnemyInitAdapter.h"

REGISTER_COMPONENT(GunEnemyInitAdapter);
