/*
 * Turns one shared pause flag into its effects. Each frame the player's control, the cursor and
 * the menu's alpha are set again from that flag, so TogglePause need only flip it.
 */
#include "shooter/managers/pause_menu.h"

#include "engine/platform/process.h"
#include "shooter/managers/utilities.h"
#include "shooter/player/player_stats.h"

namespace driftline::fennic {

void PauseMenu::OnCreate() {
    if (Instance) {
        SetEnabled(false);
        Destroy();
    } else {
        Instance = this;
    }
    // The flag is static and may still be set from an earlier menu.
    UnPause();
    menu->SetAlpha(0.0f);
    menu->Object().SetActive(false);
}

void PauseMenu::OnFrame() {
    UpdateControl();
    CaptureCursor(!isPaused());
    menu->SetAlpha(MoveToward(menu->Alpha(), isPaused() ? 1.0f : 0.0f, Time::Delta() * fadeSpeed));
    // The menu stays active while it fades out, or the fade would never be seen.
    menu->Object().SetActive(isPaused() || menu->Alpha() > 0.0f);
}

void PauseMenu::OnDestroy() {
    // The next scene may be a menu, which expects a pointer.
    if (Instance == this) {
        CaptureCursor(false);
    }
}

void PauseMenu::UpdateControl() const {
    if (!stats) {
        return;
    }
    if (isPaused()) {
        stats->LoseControl();
    } else {
        stats->CheckIfCanGrantControl();
    }
}

void PauseMenu::QuitGame() {
    Process().Quit();
}

}  // namespace driftline::fennic
