#pragma once

#include "content/kit/widgets/displays.h"
#include "engine/ui/button.h"

namespace driftline {

struct PauseActions {
    Handler<> resume;
    /// Without one there is no such button.
    Handler<> restart;
    Handler<> mainMenu;
};

struct PauseParts {
    SceneObject& root;     ///< "PausePanel"; hidden at first, and drawn above the rest of its canvas.
    SceneObject& options;  ///< A column between Restart and Main menu, for the scene's own controls.
    Button& resume;        ///< Worked by Escape. Clear its shortcut where the game reads that key itself.
};

/// Named "Pause", in the top right corner, and worked by Escape while nothing covers it.
Button& PauseButton(SceneObject& canvas, Handler<> onClick);
/// The buttons "Resume", "Restart" and "MainMenu" beside a list of keys, for a scene that pauses by itself.
PauseParts PausePanel(SceneObject& canvas, const std::vector<KeyUse>& keys, const PauseActions& actions);
/// Both, ready to use: it stops the clock, frees the cursor, reloads the scene and leads to the main menu.
PauseParts AddPauseMenu(SceneObject& canvas, const std::vector<KeyUse>& keys);

/// The keys of every scene with a car; a scene adds its own.
std::vector<KeyUse> DrivingKeys();

}  // namespace driftline
