#pragma once

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace driftline {

/// On the main menu's online switch: stores the mode, and spells it out.
class ZK_UI_ToggleMode : public Component {
public:
    Ref<Toggle> toggle;
    /// That of the object "Online opened", or else its own.
    Ref<Label> OnlineOpened_Text;

    void SelectMode() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<SceneObject> onlineOpened;
};

}  // namespace driftline
