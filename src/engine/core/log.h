#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace driftline {

enum class LogLevel { Info, Warning, Error };

/// Plain lines, to standard error unless a sink takes them. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Info, text, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Warning, text, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Error, text, fmt::make_format_args(args...));
    }

    /// Returns the sink that it replaces. An empty sink means standard error.
    static Sink SetSink(Sink sink);
    static void WriteToStandardError(LogLevel level, std::string_view line);

private:
    static void Write(LogLevel level, fmt::string_view text, fmt::format_args args);
};

}  // namespace driftline
