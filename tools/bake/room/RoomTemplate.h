// Writes a room as a template of the engine.
#pragma once

#include "bake/room/Room.h"

namespace bake {

Json RoomTemplate(const Room& room);

}  // namespace bake
