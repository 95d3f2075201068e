/*
 * Collapses repeated log lines into the first of each kind, written at once, and a count of the
 * rest, which Flush writes when the kind's period is over.
 */
#include "engine/net/server/refusal_log.h"

#include <fmt/core.h>

namespace driftline::net {

void RefusalLog::Note(const std::string& line, const std::string& kind, double now, int times) {
    const auto [tally, isNew] = kinds.try_emplace(kind, Tally{.since = now});
    if (isNew) {
        outlet.Report(line);
    }
    // The line just written stands for one, so a first note with `times` 5 leaves 4.
    tally->second.more += isNew ? times - 1 : times;
}

void RefusalLog::Flush(double now) {
    for (auto kind = kinds.begin(); kind != kinds.end();) {
        const Tally& tally = kind->second;
        if (now < tally.since + periodSeconds) {
            ++kind;
            continue;
        }
        if (tally.more > 0) {
            outlet.Report(fmt::format("{}, and {} more times since the first", kind->first, tally.more));
        }
        kind = kinds.erase(kind);
    }
}

}  // namespace driftline::net
