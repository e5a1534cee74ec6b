// A picture of a whole room, for looking at.
#pragma once

#include "bake/atlas/Picture.h"
#include "bake/room/Scenery.h"

namespace bake {

Picture DrawRoomSheet(const fs::path& content, const std::string& name, double zoom);

}  // namespace bake
