// The log, written to standard error. Formats are those of fmt: Log::Error("no table {}", path).
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, const std::string&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Safe on any thread.
    static void Write(Level level, const std::string& line);

    // Sends every line to the listener instead of standard error; an empty listener undoes that.
    static void Redirect(Listener listener);
};
