#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// Keeps its object upright inside a parent that turns.
class VKTA_UI_Element_DontRotate : public Component {
private:
    void OnFrame() override { Object().SetRotation(Quat::identity); }
};

}  // namespace driftline
