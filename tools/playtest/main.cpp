// The playtest: plays the real game through its touch input, and prints one JSON line a run.

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Playtest.h"
#include "engine/base/Log.h"

namespace {

std::string Line(const RunReport& report) {
    nlohmann::ordered_json line{{"seed", report.seed},     {"outcome", report.outcome},
                                {"rooms", report.rooms},   {"seconds", std::round(report.seconds * 10) / 10},
                                {"errors", report.errors}, {"hash", fmt::format("{:016x}", report.hash)}};
    if (!report.where.empty()) line["where"] = report.where;
    line["live"] = {{"objects", report.objects},
                    {"tweens", report.tweens},
                    {"timers", report.timers},
                    {"handlers", report.handlers}};
    return line.dump();
}

// Whatever lives at the start of a run must not grow from run to run. A pool may still grow to the most that was ever
// needed at once, so only a count that rises at each of three points (half way, three quarters of the way and at
// the end) counts as growth.
bool Rises(int half, int threeQuarters, int last) {
    return half < threeQuarters && threeQuarters < last;
}

std::string Growth(const RunReport& before, const RunReport& between, const RunReport& later) {
    std::string grown;
    const auto check = [&](const char* what, int then, int meanwhile, int now) {
        if (Rises(then, meanwhile, now)) grown += fmt::format(" {} {} -> {} -> {}", what, then, meanwhile, now);
    };
    check("objects", before.objects, between.objects, later.objects);
    check("tweens", before.tweens, between.tweens, later.tweens);
    check("timers", before.timers, between.timers, later.timers);
    check("handlers", before.handlers, between.handlers, later.handlers);
    if (grown.empty()) return grown;
    const auto named = [&](const char* what, const std::map<std::string, int>& then,
                           const std::map<std::string, int>& now) {
        for (const auto& [name, count] : now) {
            const auto was = then.find(name);
            const int earlier = was == then.end() ? 0 : was->second;
            if (count > earlier) grown += fmt::format("\n  {} {}: {} -> {}", what, name, earlier, count);
        }
    };
    named("object", before.objectNames, later.objectNames);
    named("handler", before.handlerNames, later.handlerNames);
    return grown;
}

}  // namespace

int main(int argc, char** argv) {
    PlaytestOptions options;
    CLI::App arguments("Plays Scrapheart through its touch input, and prints one JSON line a run.", "playtest");
    arguments.add_option("--seed", options.seed, "The first run's seed; the others count up from it");
    arguments.add_option("--runs", options.runs, "Runs one after another, in one process")->check(CLI::PositiveNumber);
    arguments.add_option("--from", options.from, "Where a run starts")->check(CLI::IsMember({"tutorial", "floor"}));
    arguments.add_option("--player", options.player, "How it plays")->check(CLI::IsMember({"good", "idle", "random"}));
    arguments.add_flag("--invulnerable", options.invulnerable, "The player takes no harm");
    arguments.add_option("--language", options.language, "The game's language")->check(CLI::IsMember({"CN", "EN"}));
    arguments
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = Window::ParseSize(text); },
            "The screen's size, whose shape the game sees (default 1920x1080)")
        ->type_name("WxH");
    arguments.add_option("--shots", options.shots, "A folder for a picture of each room in mid-fight and each view");

    try {
        arguments.parse(argc, argv);
        // The game's own log would drown the lines; faults are reported apart.
        Log::Redirect([](Log::Level, const std::string&) {});
        Playtest playtest(options);
        bool failed = false;
        std::vector<RunReport> reports;
        for (int run = 0; run < options.runs; ++run) {
            RunReport report = playtest.Run(options.seed + run);
            std::cout << Line(report) << std::endl;
            if (report.errors > 0 || report.outcome == "stuck") {
                failed = true;
                fmt::print(stderr, "playtest: seed {}: {} in {}\n", report.seed,
                           report.errors > 0 ? fmt::format("{} errors", report.errors) : "stuck", report.where);
            }
            reports.push_back(report);
        }
        constexpr int fewestRunsToCompare = 4;
        if (options.runs >= fewestRunsToCompare) {
            const RunReport& half = reports[options.runs / 2 - 1];
            const RunReport& threeQuarters = reports[options.runs * 3 / 4 - 1];
            if (const std::string grown = Growth(half, threeQuarters, reports.back()); !grown.empty()) {
                failed = true;
                fmt::print(stderr, "playtest: what a run leaves behind grows:{}\n", grown);
            }
        }
        Log::Redirect({});
        return failed ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return arguments.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
