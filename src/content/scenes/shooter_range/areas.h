#pragma once

// The parts of the range. The player starts at the origin and looks down the lanes, along +z.

namespace driftline {

/// Floors, walls, the firing deck and the landscape around them. It needs no player.
void BuildRangeGrounds();
/// Raised platforms on the right, each of which asks for one move. It needs no player.
void BuildParkourCourse();
/// The finish's marker and prize.
void FurnishParkourCourse();
/// On the left: the capture point, two huts with power-ups, the live grid and a health pack.
void BuildCompound();

}  // namespace driftline
