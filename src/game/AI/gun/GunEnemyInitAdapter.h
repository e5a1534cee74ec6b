// A marker that the templates of gun enemies may carry. It does nothing.
#pragma once

#include "engine/scene/Component.h"

class GunEnemyInitAdapter : public Component {};
