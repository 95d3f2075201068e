#pragma once

namespace driftline {

// Each adds a top-level canvas that lies over the scene's own screens.

/// A ZK_UIInformer, of which only the run's first stays.
void AddToastLine();
/// A ZK_InfoDisplayer with its three panels.
void AddInfoPopUp();

}  // namespace driftline
