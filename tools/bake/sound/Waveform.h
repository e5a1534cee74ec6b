// A picture of a clip for looking at: its waveform, length, peak and loudness.
#pragma once

#include <string>

#include "bake/atlas/Picture.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

Picture DrawWaveform(const std::string& name, const Channels& clip);

}  // namespace bake::sound
