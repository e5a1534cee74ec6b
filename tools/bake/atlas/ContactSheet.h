// A picture of many sprites, labelled and on the floor's colour, for looking at.
#pragma once

#include "bake/atlas/Sprite.h"

namespace bake {

Picture DrawContactSheet(const std::vector<Sprite>& sprites, double zoom);

}  // namespace bake
