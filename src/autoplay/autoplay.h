#pragma once

#include <iosfwd>
#include <vector>

#include "engine/app/game_run.h"

namespace driftline {

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& log;
};

/// Plays the game from a script, and gives the program's exit status: 0; 1 for a failed step or an unexpected
/// error line; 2 for bad options or a script that does not parse. docs/autoplay.md describes the language.
int RunAutoplay(const std::vector<std::string>& arguments, const RegisterGame& registerGame, Console console);

}  // namespace driftline
