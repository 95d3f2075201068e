#pragma once

#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace driftline {

/// Passes the log on to a stream while it lives, and notes the error lines.
class ErrorWatch {
public:
    explicit ErrorWatch(std::ostream& log);
    ~ErrorWatch();

    /// Error lines that contain one of the texts are expected.
    void Allow(std::vector<std::string> texts);
    int ErrorCount() const;
    std::optional<std::string> FirstUnexpected() const;

private:
    void Note(LogLevel level, std::string_view line);

    std::ostream& log;
    mutable std::mutex mutex;  ///< The built-in multiplayer service logs from its own thread.
    std::vector<std::string> allowed;
    int errorCount = 0;
    std::optional<std::string> firstUnexpected;
    Log::Sink previousSink;
};

}  // namespace driftline
