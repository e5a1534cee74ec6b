// The SVG sources of one atlas, with the shared ones, read into the list of what is to be drawn.
#pragma once

#include "bake/atlas/Element.h"
#include "bake/atlas/Track.h"

namespace bake {

// A still, or the frames of a clip.
struct Drawing {
    std::string name;
    Place place;
    Element figure;    // stands alone: uses are copied in, classes and colour names filled in
    std::string defs;  // the gradients, filters and the like that it refers to
    bool isClip = false;
    Timing timing;
    std::vector<Track> tracks;
};

// Drawings come from `own` only. A name is looked up in its own file, then in the other `own`, then in `shared`.
std::vector<Drawing> ReadArtFolder(const std::vector<fs::path>& own, const std::vector<fs::path>& shared);

}  // namespace bake
