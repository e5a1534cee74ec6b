/*
 * Sends each line to the listener if one is set, otherwise to standard error, under one lock that
 * also covers changing the listener.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace {

std::mutex logMutex;
Log::Listener redirection;

}  // namespace

void Log::Write(Level level, const std::string& line) {
    static spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_sink_st>());
    // In the order of `Level`, whose value is the index.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

    const std::lock_guard lock(logMutex);
    if (redirection) {
        // The lock is held during the call, so a listener must not log or call `Redirect` itself.
        redirection(level, line);
    } else {
        logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(line));
    }
}

void Log::Redirect(Listener listener) {
    const std::lock_guard lock(logMutex);
    redirection = std::move(listener);
}
