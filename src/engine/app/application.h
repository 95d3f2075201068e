#pragma once

#include <vector>

#include "engine/app/game_run.h"

namespace driftline {

/// Plays the game in a window until it is closed, and gives the program's exit status.
int RunApplication(const std::vector<std::string>& arguments, const RegisterGame& registerGame);

}  // namespace driftline
