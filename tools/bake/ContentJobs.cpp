/*
 * Joins the jobs of the atlas, sound, room and JSON makers into one list, whose order counts
 * because RunJobs() hands jobs out from the front.
 */
#include "bake/ContentJobs.h"

#include "bake/JsonJobs.h"
#include "bake/atlas/Atlas.h"
#include "bake/room/Room.h"
#include "bake/sound/SoundJobs.h"

namespace bake {

std::vector<Job> ContentJobs(const fs::path& content) {
    std::vector<Job> jobs;
    const auto add = [&](const std::vector<Job>& more) { jobs.insert(jobs.end(), more.begin(), more.end()); };
    // The slowest kinds come first, so that the cores finish together.
    add(AtlasJobs(content));
    add(SoundJobs(content));
    add(RoomJobs(content));
    add(JsonJobs(content));
    return jobs;
}

Job CopyJob(const fs::path& file, const std::string& path) {
    // Captures by value, since the job runs after this call has returned.
    return {path, {file}, [=] { return std::vector<Output>{{path, ReadFile(file)}}; }};
}

}  // namespace bake
