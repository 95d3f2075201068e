/*
 * Takes the place of the log's sink, copies each line to the stream with its level in front, and
 * keeps the number of errors and the first one that was not allowed.
 */
#include "autoplay/error_watch.h"

#include <algorithm>
#include <ostream>

namespace driftline {

// previousSink is declared last, so the mutex and the other members exist before the first line
// can arrive.
ErrorWatch::ErrorWatch(std::ostream& log)
    : log(log),
      previousSink(Log::SetSink([this](LogLevel level, std::string_view line) { Note(level, line); })) {}

ErrorWatch::~ErrorWatch() {
    Log::SetSink(previousSink);
}

// Replaces the earlier list. It does not clear an unexpected line that was already noted.
void ErrorWatch::Allow(std::vector<std::string> texts) {
    const std::scoped_lock lock(mutex);
    allowed = std::move(texts);
}

int ErrorWatch::ErrorCount() const {
    const std::scoped_lock lock(mutex);
    return errorCount;
}

std::optional<std::string> ErrorWatch::FirstUnexpected() const {
    const std::scoped_lock lock(mutex);
    return firstUnexpected;
}

void ErrorWatch::Note(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    log << (level == LogLevel::Error     ? "error: "
            : level == LogLevel::Warning ? "warning: "
                                         : "")
        << line << '\n';
    if (level != LogLevel::Error) {
        return;
    }
    // Allowed errors are counted too; the list only decides what becomes the first unexpected
    // line.
    ++errorCount;
    const auto isInLine = [line](const std::string& text) { return line.find(text) != line.npos; };
    if (!firstUnexpected && std::ranges::none_of(allowed, isInLine)) {
        firstUnexpected = line;
    }
}

}  // namespace driftline
