// The baker's command line; docs/content.md describes it.
#include <iostream>
#include <map>

#include "bake/ContentJobs.h"
#include "bake/atlas/Atlas.h"
#include "bake/atlas/ContactSheet.h"
#include "bake/room/RoomSheet.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/Waveform.h"

namespace {

using namespace bake;
using Arguments = std::vector<std::string>;

const fs::path kContent = SCRAPHEART_CONTENT_SOURCES;

int BakeAll(const Arguments& arguments) {
    auto jobs = ContentJobs(kContent);
    jobs.push_back(CopyJob(SCRAPHEART_FONT, "fonts/text.ttc"));
    // On Linux this path is the running program, so RunJobs receives the baker's own bytes along
    // with the jobs.
    const Report report = RunJobs(jobs, arguments[0], ReadFile("/proc/self/exe"));
    for (const auto& error : report.errors) std::cerr << error << '\n';
    if (report.baked > 0) std::cout << "Baked " << report.baked << ", unchanged " << report.unchanged << '\n';
    // One failed job makes the exit code 1, even when others were baked.
    return report.errors.empty() ? 0 : 1;
}

int DrawSheet(const Arguments& arguments) {
    // A bad number is reported under the argument's name, as it comes from no file.
    const double zoom = arguments.size() > 2 ? ParseNumber(arguments[2], {"ZOOM"}) : 1;
    const std::string filter = arguments.size() > 3 ? arguments[3] : "";
    // A room takes precedence over an atlas of the same name, and the name filter applies only to
    // an atlas.
    const bool isRoom = fs::exists(kContent / "rooms" / (arguments[0] + ".room"));
    const Picture sheet = isRoom ? DrawRoomSheet(kContent, arguments[0], zoom)
                                 : DrawContactSheet(DrawAtlas(kContent, arguments[0], filter), zoom);
    WriteFile(arguments[1], sheet.Png());
    return 0;
}

int DrawWave(const Arguments& arguments) {
    WriteFile(arguments[1], sound::DrawWaveform(arguments[0], RenderClip(kContent, arguments[0])).Png());
    return 0;
}

struct Command {
    const char* usage;
    // The commands index their arguments up to this count without checking, because main has
    // compared it first. Optional ones they must test themselves.
    size_t requiredArguments;
    int (*run)(const Arguments&);
};

const std::map<std::string, Command> kCommands = {
    {"all", {"OUTPUT_FOLDER", 1, BakeAll}},
    {"sheet", {"ATLAS|ROOM OUT.png [ZOOM [PART_OF_NAME]]", 2, DrawSheet}},
    {"wave", {"CLIP OUT.png", 2, DrawWave}},
};

}  // namespace

int main(int argc, char** argv) {
    const auto command = kCommands.find(argc > 1 ? argv[1] : "");
    // Without a command the lookup of "" fails first, so a negative argc - 2 is never converted to
    // a huge unsigned number.
    if (command == kCommands.end() || static_cast<size_t>(argc - 2) < command->second.requiredArguments) {
        for (const auto& [name, known] : kCommands) std::cerr << "usage: bake " << name << ' ' << known.usage << '\n';
        // 2 means wrong usage; 1 means that the work itself failed.
        return 2;
    }
    try {
        return command->second.run(Arguments(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
