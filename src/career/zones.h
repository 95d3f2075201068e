#pragma once

#include "engine/physics/contacts.h"

namespace driftline {

/// A trigger that puts the player's car back on the race's first spawn point.
class ZK_CheckOutOfBounds : public Component, public TriggerListener {
public:
    bool reposition = true;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Marks an area; nothing enforces it yet.
class ZK_NoDriftZone : public Component {
public:
    float speedLimit = 70.0f;
};

}  // namespace driftline
