#pragma once

namespace driftline {

/// Registers the game's named assets, templates and scenes with the current run. It builds none of them.
void RegisterContent();

}  // namespace driftline
