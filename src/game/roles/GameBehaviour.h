// The base of every enemy behaviour.
#pragma once

#include "engine/scene/Component.h"

class GameBehaviour : public Component {};
