#pragma once

#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"

namespace driftline::fennic {

class PlayerStats;

/// Takes the player's control away and frees the cursor. Time goes on meanwhile.
class PauseMenu : public Component {
public:
    static inline Ref<PauseMenu> Instance;

    Ref<PlayerStats> stats;
    Ref<CanvasGroup> menu;
    float fadeSpeed = 0.0f;  ///< Alpha a second.

    static bool isPaused() { return *paused; }
    static void TogglePause() { *paused = !*paused; }
    void UnPause() { *paused = false; }
    void QuitGame();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void UpdateControl() const;

    static inline RunStatic<bool> paused;
};

}  // namespace driftline::fennic
