#pragma once

#include "engine/ui/canvas.h"

namespace driftline::fennic {

/// Cross-fades from one panel of the shooter's menu to another.
class MainMenuManager : public Component {
public:
    Ref<CanvasGroup> introMenu;

    void SetFrom(Ref<CanvasGroup> From) { from = From; }
    void SetTo(Ref<CanvasGroup> To) { to = To; }
    /// The new panel waits until the old one has nearly gone.
    void WaitToLerp(bool boolean) { waitToLerp = boolean; }
    void ChangeMenu() { canLerp = true; }
    void ChangeScene(int scene);

private:
    void OnFrame() override;

    bool canLerp = false;
    bool waitToLerp = false;
    Ref<CanvasGroup> from;
    Ref<CanvasGroup> to;
};

}  // namespace driftline::fennic
