#pragma once

#include <iosfwd>

#include "autoplay/commands/commands.h"

namespace driftline {

struct Script {
    struct Step {
        int line = 0;
        std::string text;
        StepAction perform;
    };

    std::string name;
    /// These two hold for the whole script, wherever their lines stand.
    std::vector<std::string> options;
    std::vector<std::string> allowedErrors;
    std::vector<Step> steps;
};

/// Throws UsageError, which names the line.
Script ParseScript(std::istream& text, std::string name, const ProbeTable& probes);

}  // namespace driftline
