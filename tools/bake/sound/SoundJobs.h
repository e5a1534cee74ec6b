// Turns the recipes and music of content/sound into audio/<clip>.wav.
#pragma once

#include "bake/Job.h"
#include "bake/sound/Signal.h"

namespace bake {

// A job for each source file.
std::vector<Job> SoundJobs(const fs::path& content);

// The samples of one clip, wherever it is written.
sound::Channels RenderClip(const fs::path& content, const std::string& name);

}  // namespace bake
