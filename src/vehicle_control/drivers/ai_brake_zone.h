#pragma once

#include <vector>

#include "engine/physics/contacts.h"

namespace driftline {

/// A box trigger inside which computer drivers brake down to a speed.
class VKTA_AIBrakeZone : public Component, public TriggerListener {
public:
    Ref<BoxCollider> trigger;
    float targetSpeed = 50.0f;  ///< In km/h.

private:
    void OnCreate() override { trigger = Get<BoxCollider>(); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Hides its zones from the drivers' obstacle rays.
class VKTA_AIBrakeZonesContainer : public Component {
public:
    std::vector<Ref<SceneObject>> brakeZones;

private:
    void OnCreate() override;
};

}  // namespace driftline
