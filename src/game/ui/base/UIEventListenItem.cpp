/*
 * Registers the component, whose event forwarding is inline in the class.
 */
#include "game/ui/base/UIEventListenItem.h"

REGISTER_COMPONENT(UIEventListenItem);
