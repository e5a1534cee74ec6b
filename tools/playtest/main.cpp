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
    if (report.revivedIn > 0) line["revived"] = report.revivedIn;
    if (!report.met.empty()) line["met"] = report.met;
    if (!report.fitted.empty()) line["fitted"] = report.fitted;
    if (!report.cast.empty()) line["cast"] = report.cast;
    line["live"] = {{"objects", report.objects},
                    {"tweens", report.tweens},
                    {"timers", report.timers},
                    {"handlers", report.handlers}};
    return line.dump();
}

// Whatever lives at the start of a run must not grow from run to run. A pool may still grow to the most that was ever
// needed at once, but each new high-water mark of it comes rarer than the one before, and its count stays level
// between them; something that each run leaves behind for good rises run after run. So a count grows when, over the
// second half of the runs, it rose in at least two steps of three, and kept at least one for each rise. Objects are
// judged by path and handlers by message: the pools of a few hundred kinds together reach a new mark in most runs.
constexpr int fewestRunsToCompare = 10;

bool Grows(const std::vector<int>& counts) {
    const std::size_t first = counts.size() / 2;
    const int steps = static_cast<int>(counts.size() - 1 - first);
    int rises = 0;
    for (std::size_t run = first + 1; run < counts.size(); ++run) rises += counts[run] > counts[run - 1];
    return steps > 0 && 3 * rises >= 2 * steps && counts.back() - counts[first] >= rises;
}

std::string Growth(const std::vector<RunReport>& reports) {
    std::string grown;
    const auto check = [&](const std::string& what, const auto& countOf) {
        std::vector<int> counts;
        for (const RunReport& report : reports) counts.push_back(countOf(report));
        if (!Grows(counts)) return;
        grown += "\n  " + what + ":";
        for (std::size_t run = counts.size() / 2; run < counts.size(); ++run) grown += fmt::format(" {}", counts[run]);
    };
    check("tweens", [](const RunReport& report) { return report.tweens; });
    check("timers", [](const RunReport& report) { return report.timers; });

    const auto byName = [&](const char* what, std::map<std::string, int> RunReport::*names) {
        std::set<std::string> all;
        for (const RunReport& report : reports) {
            for (const auto& [name, count] : report.*names) all.insert(name);
        }
        for (const std::string& name : all) {
            check(fmt::format("{} {}", what, name), [&](const RunReport& report) {
                const auto found = (report.*names).find(name);
                return found == (report.*names).end() ? 0 : found->second;
            });
        }
    };
    byName("object", &RunReport::objectNames);
    byName("handler", &RunReport::handlerNames);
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
    arguments
        .add_option("--seconds", options.mostSeconds, "Ends a run as a timeout after so many seconds of game time")
        ->check(CLI::PositiveNumber);
    arguments.add_option("--language", options.language, "The game's language")->check(CLI::IsMember({"CN", "EN"}));
    arguments
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = Window::ParseSize(text); },
            "The screen's size, whose shape the game sees (default 1920x1080)")
        ->type_name("WxH");
    arguments.add_option("--shots", options.shots, "A folder for a picture of each room in mid-fight and each view");
    arguments.add_flag("--window", options.window, "Show the game in a window of the display as it plays");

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
        if (options.runs >= fewestRunsToCompare) {
            if (const std::string grown = Growth(reports); !grown.empty()) {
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
