#pragma once

// The kit in which every screen is written. Lengths are canvas units: a screen is at least 1280 by 720.
//
//     auto& screen = ScreenCanvas("Hud");
//     auto& panel = Panel(screen, "Options", {Anchor::TopRight, {24, 24}, {420, 0}});
//     Heading(panel, "Options");
//     auto& volume = SliderRow(panel, "Volume", {.value = 1}, Bind(options, &Options::SetVolume));
//     Named(TextButton(panel, "Done", Bind(panel, &SceneObject::SetActive, false)), "CloseOptions");

#include "content/kit/palette.h"
#include "content/kit/widgets/containers.h"
#include "content/kit/widgets/controls.h"
#include "content/kit/widgets/displays.h"
#include "content/kit/widgets/pause.h"
