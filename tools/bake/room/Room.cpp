/*
 * Turns each .room file into a job, and the job into one template, put in the folder that the
 * room's kind names. Room's constructor does the reading and laying out; RoomTemplate then writes
 * what it finds there.
 */
#include "bake/room/Room.h"

#include "bake/room/RoomTemplate.h"

namespace bake {
namespace {

fs::path LegendFor(const fs::path& file) {
    return file.parent_path() / "legend.json";
}

std::vector<Output> BakeRoom(const fs::path& file) {
    try {
        const Room room(file);
        const std::string folder = room.Kind().at("folder");
        return {{folder + "/" + room.source.name + ".json", RoomTemplate(room).dump()}};
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        // The room's own mistakes know their place; what is left is a malformed entry of the legend.
        throw SourceError({LegendFor(file)}, error.what());
    }
}

}  // namespace

// Members are built in the order of the header: the legend needs the source's theme, the plan
// needs both, and the pieces need all three.
Room::Room(const fs::path& file)
    : source(RoomSource::Load(file)),
      legend(LegendFor(file), source.theme),
      plan(source, legend),
      pieces(DressRoom(source, plan, legend)) {}

std::string Room::SpritePath(const Piece& piece) const {
    const std::string name = piece.clip.empty() ? piece.sprite : piece.clip + "_ON_0";
    return name.empty() ? "" : legend["atlas"].get<std::string>() + ":" + name;
}

std::vector<Job> RoomJobs(const fs::path& content) {
    std::vector<Job> jobs;
    for (const auto& file : FilesIn(content / "rooms", ".room")) {
        // The job keeps its own copy of the path, as it outlives the loop.
        jobs.push_back({"rooms/" + file.stem().string(), {file, LegendFor(file)}, [file] { return BakeRoom(file); }});
    }
    return jobs;
}

}  // namespace bake
