// Each folder of SVG files below content/art/ becomes an atlas: a description and its packed pages.
#pragma once

#include "bake/Job.h"
#include "bake/atlas/Sprite.h"

namespace bake {

// The atlas's sprites; with a filter, only those of the drawings whose name holds it.
std::vector<Sprite> DrawAtlas(const fs::path& content, const std::string& atlas, const std::string& filter = "");

std::vector<Job> AtlasJobs(const fs::path& content);

}  // namespace bake
