#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// Keeps its object's roll between two angles.
class MotorDönmeSınırla : public Component {
public:
    float maxDönmeAçısı = 45.0f;
    float minDönmeAçısı = -45.0f;

private:
    void OnFrame() override;
};

}  // namespace driftline
