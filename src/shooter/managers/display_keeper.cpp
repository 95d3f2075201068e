/*
 * Copies the screen state and quality level on waking, and writes them back once the active scene
 * is not a shooter scene.
 */
#include "shooter/managers/display_keeper.h"

#include "engine/platform/quality.h"
#include "engine/scene/keep_first.h"
#include "engine/scene/scenes.h"

namespace driftline::fennic {

void DisplayKeeper::OnCreate() {
    // A later instance stops here, before it could record settings that the shooter has already
    // changed.
    if (!KeepFirst(instance, *this)) {
        return;
    }
    screen = Screen();
    qualityLevel = Quality().Level();
    Scenes::OnActiveSceneChanged.Subscribe(*this, &DisplayKeeper::RestoreIfLeft);
}

void DisplayKeeper::RestoreIfLeft() {
    // With shooterScenes of 3 and 4, moving to 4 changes nothing and moving to 0 restores.
    if (std::ranges::find(shooterScenes, Scenes::ActiveIndex()) != shooterScenes.end()) {
        return;
    }
    Screen().size = screen.size;
    Screen().fullScreen = screen.fullScreen;
    Screen().targetFrameRate = screen.targetFrameRate;
    Screen().verticalSync = screen.verticalSync;
    Quality().SetLevel(qualityLevel);
    onLeft.Raise();
    Object().Destroy();
}

}  // namespace driftline::fennic
