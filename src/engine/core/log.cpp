/*
 * Formats a line and passes it to the current sink, or to standard error when there is none. One
 * lock covers both replacing the sink and calling it, so threads reach it one at a time.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace driftline {
namespace {

// Recursive, because a sink that itself logs a line enters Write again on the same thread.
std::recursive_mutex sinkLock;
Log::Sink currentSink;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(sinkLock);
    return std::exchange(currentSink, std::move(sink));
}

void Log::WriteToStandardError(LogLevel level, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

void Log::Write(LogLevel level, fmt::string_view text, fmt::format_args args) {
    const std::string line = fmt::vformat(text, args);
    const std::scoped_lock lock(sinkLock);
    if (currentSink) {
        currentSink(level, line);
    } else {
        WriteToStandardError(level, line);
    }
}

}  // namespace driftline
