// A room, read and laid out, and the jobs that turn each of content/rooms/*.room into a template.
#pragma once

#include "bake/room/Scenery.h"

namespace bake {

struct Room {
    // The legend lies beside the file.
    explicit Room(const fs::path& file);
    Room(const Room&) = delete;

    const Json& Kind() const { return legend.Entry("kinds", source.kind.text, source.kind.place); }
    // The resource path of the piece's sprite, or of its clip's first frame; empty when it has neither.
    std::string SpritePath(const Piece& piece) const;

    RoomSource source;
    Legend legend;
    FloorPlan plan;
    std::vector<Piece> pieces;
};

std::vector<Job> RoomJobs(const fs::path& content);

}  // namespace bake
