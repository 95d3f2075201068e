#pragma once

#include <functional>
#include <map>

#include "autoplay/probes/probe_value.h"

namespace driftline {

/// Reads one thing from the running game. It only reads: beware of accessors that create what they do not
/// find.
using Probe = std::function<ProbeValue()>;

class ProbeTable {
public:
    using Family = std::function<ProbeValue(const std::string& argument)>;

    void Add(std::string name, Probe probe);
    /// For "prefix:ARGUMENT".
    void AddFamily(std::string prefix, Family family);

    /// Reads from whatever `find` points to, and gives null while that is nothing:
    /// `AddFor(FindComponent<PlayerStats>, "shooter.health", [](PlayerStats& stats) { return stats.health;
    /// })`.
    template <class Finder, class Reader>
    void AddFor(Finder find, std::string name, Reader read) {
        Add(std::move(name), [find, read] {
            const auto subject = find();
            return subject ? ProbeValue(std::invoke(read, *subject)) : ProbeValue();
        });
    }

    /// Throws SyntaxError, which lists the probes that there are.
    Probe Find(const std::string& name) const;

private:
    std::map<std::string, Probe> probes;
    std::map<std::string, Family> families;
};

}  // namespace driftline
