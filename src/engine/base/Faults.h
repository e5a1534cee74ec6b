// The one place that hears of what went wrong while the game carried on: errors that were caught, and content that was
// asked for but is missing or broken. Each is logged; tests and the playtest fail on any.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

class Faults {
public:
    // `where` names what was running, as a rule an object's path.
    static void Caught(std::string_view where, const std::exception& error);

    // Faults::Missing("sound", name). Asking whether something exists is no miss.
    static void Missing(std::string_view kind, std::string_view name);

    static void Report(std::string message);

    // Hands over what was reported since the last call, up to a cap that keeps a fault in every frame from filling
    // the memory.
    static std::vector<std::string> Take();
};
