// The core services that nearly every game component uses. Tables, atlases, input and screen effects are included by
// name.
#pragma once

#include "engine/Scripting.h"
#include "game/core/ConstDefine.h"
#include "game/core/GEnumCollections.h"
#include "game/core/GGameState.h"
#include "game/core/GMExtension.h"
#include "game/core/GObjectExtensions.h"
#include "game/core/GTransformExtensions.h"
#include "game/core/GameMgr.h"
#include "game/core/ObjPool.h"
#include "game/core/Util.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/hub/MessageCenter.h"
#include "game/core/time/GBehaviourExtension.h"
