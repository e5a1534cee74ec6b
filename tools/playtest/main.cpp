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

// Whatever lives at the start of a run must not grow from the second run on, when the pools are warm.
std::string Growth(const RunReport& second, const RunReport& later) {
    std::string grown;
    const auto check = [&](const char* what, int before, int now) {
        if (now > before) grown += fmt::format(" {} {} -> {}", what, before, now);
    };
    check("objects", second.objects, later.objects);
    check("tweens", second.tweens, later.tweens);
    check("timers", second.timers, later.timers);
    check("handlers", second.handlers, later.handlers);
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
            if (reports.size() > 2) {
                if (const std::string grown = Growth(reports[1], report); !grown.empty()) {
                    failed = true;
                    fmt::print(stderr, "playtest: seed {}: what a run leaves behind grows:{}\n", report.seed, grown);
                }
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
