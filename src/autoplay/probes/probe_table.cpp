/*
 * Maps probe names from a script to callable probes, matching exact names before prefixes, and
 * lists what exists when nothing matches.
 */
#include "autoplay/probes/probe_table.h"

#include <fmt/format.h>

#include "autoplay/words.h"

namespace driftline {

void ProbeTable::Add(std::string name, Probe probe) {
    probes[std::move(name)] = std::move(probe);
}

void ProbeTable::AddFamily(std::string prefix, Family family) {
    families[std::move(prefix) + ':'] = std::move(family);
}

Probe ProbeTable::Find(const std::string& name) const {
    std::vector<std::string> known;
    for (const auto& [probeName, probe] : probes) {
        if (probeName == name) {
            return probe;
        }
        known.push_back(probeName);
    }
    // With a family "health", the name "health:Boss" gives a probe that calls the family with
    // "Boss". A bare "health:" has no argument and is refused.
    for (const auto& [prefix, family] : families) {
        if (name.starts_with(prefix) && name != prefix) {
            return std::bind_front(family, name.substr(prefix.size()));
        }
        known.push_back(prefix + "...");
    }
    throw SyntaxError(fmt::format("there is no probe \"{}\"; there are {}", name, fmt::join(known, ", ")));
}

}  // namespace driftline
