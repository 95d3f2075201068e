#pragma once

#include <map>

#include "engine/net/server/outlet.h"

namespace driftline::net {

/// Writes the first line of a kind, and then only how many more of that kind followed in a while: for
/// refusals, drops, joins and leaves, which a crowd can make happen thousands of times a second.
class RefusalLog {
public:
    static constexpr double periodSeconds = 5.0;

    explicit RefusalLog(Outlet& outlet) : outlet(outlet) {}

    /// `kind` is what the line says without saying who; `times` counts the same thing happening again.
    void Note(const std::string& line, const std::string& kind, double now, int times = 1);
    /// Writes the counts of the periods that are over.
    void Flush(double now);

private:
    struct Tally {
        double since = 0.0;
        int more = 0;
    };

    Outlet& outlet;
    std::map<std::string, Tally, std::less<>> kinds;
};

}  // namespace driftline::net
