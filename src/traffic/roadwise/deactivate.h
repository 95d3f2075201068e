#pragma once

#include "engine/scene/component.h"

namespace driftline::Roadwise {

class TrafficSystem;

/// Switches every traffic car off and on with the space bar.
class Deactivate : public Component {
public:
    bool isActive = true;
    std::vector<Ref<SceneObject>> vehicles;
    Ref<TrafficSystem> ts;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetCarsActive(bool on);
};

}  // namespace driftline::Roadwise
