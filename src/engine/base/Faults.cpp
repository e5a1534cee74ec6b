/*
 * Turns each kind of fault into one message, which `Report` both logs and keeps until `Take`.
 */
#include "engine/base/Faults.h"

#include "engine/base/Log.h"

namespace {

constexpr std::size_t mostKept = 1000;
std::vector<std::string> reported;

}  // namespace

void Faults::Caught(std::string_view where, const std::exception& error) {
    Report(fmt::format("{}: {}", where, error.what()));
}

void Faults::Missing(std::string_view kind, std::string_view name) {
    Report(fmt::format("missing {} \"{}\"", kind, name));
}

void Faults::Report(std::string message) {
    // Logged first, because the message is moved from below. Beyond the cap a message is still
    // logged but not kept.
    Log::Write(Log::Level::Error, message);
    if (reported.size() < mostKept) reported.push_back(std::move(message));
}

std::vector<std::string> Faults::Take() {
    // Leaves the list empty, so the cap counts afresh after each call.
    return std::exchange(reported, {});
}
