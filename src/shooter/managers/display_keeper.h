#pragma once

#include "engine/core/event.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

/// Gives the rest of the game its window and quality back when the player leaves the shooter. It must wake
/// before the settings manager does. It outlives its scene, and a later one removes itself.
class DisplayKeeper : public Component {
public:
    std::vector<int> shooterScenes;
    Event<> onLeft;  ///< For whatever else the shooter has borrowed.

private:
    void OnCreate() override;

    void RestoreIfLeft();

    static inline Ref<DisplayKeeper> instance;
    ScreenState screen;
    int qualityLevel = 0;
};

}  // namespace driftline::fennic
