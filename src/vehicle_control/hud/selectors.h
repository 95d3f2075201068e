#pragma once

#include "engine/scene/component.h"

namespace driftline {

// Each sits on a dropdown, shows the current choice there when it is enabled, and is bound to its changes.

class VKTA_UI_SetBehaviorType : public Component {
public:
    void SetBehaviorType(int index) const;

private:
    void OnEnable() override;
};

class VKTA_UI_SetMobileController : public Component {
public:
    /// An index that names no controller type does nothing.
    void SetMobileController(int index) const;

private:
    void OnEnable() override;
};

}  // namespace driftline
