/*
 * Registers the do-nothing motion base as a component in its own right.
 */
#include "game/roles/motion/GMotionCom.h"

REGISTER_COMPONENT(GMotionCom);
