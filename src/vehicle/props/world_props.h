#pragma once

#include "engine/physics/contacts.h"

namespace driftline {

/// Flattens every tyre whose wheel is inside its box.
class VKTA_SpikeStrip : public Component, public TriggerListener {
public:
    Ref<BoxCollider> col;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
};

/// Repairs a car that drives into its trigger.
class VKTA_RepairStation : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Starts its body asleep, so that a stack stays put until something touches it.
class VKTA_Prop : public Component {
private:
    void OnEnable() override;
};

}  // namespace driftline
