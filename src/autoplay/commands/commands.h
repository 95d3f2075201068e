#pragma once

#include <functional>
#include <span>

#include "autoplay/probes/probe_table.h"
#include "autoplay/words.h"

namespace driftline {

class Pilot;

/// What a parsed line does when its turn comes. It throws StepFailure.
using StepAction = std::function<void(Pilot&)>;

/// Acts as a player does, through Input and in no other way.
struct InputCommand {
    std::string_view name;
    StepAction (*parse)(Words& words);
};

/// Lets the game run, or looks at it.
struct RunCommand {
    std::string_view name;
    StepAction (*parse)(Words& words, const ProbeTable& probes);
};

std::span<const InputCommand> InputCommands();
std::span<const RunCommand> RunCommands();

}  // namespace driftline
