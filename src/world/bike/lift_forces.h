#pragma once

#include "engine/input/buttons.h"
#include "engine/scene/component.h"

// Both push once a rendered frame, so their effect grows with the frame rate.
namespace driftline {

class RigidBody;

/// Pushes a body along this object's up axis, at this object.
class NRD_MotorTorque : public Component {
public:
    float force = 0.0f;
    Ref<RigidBody> body;

    void Clik() const;

private:
    void OnFrame() override { Clik(); }
};

/// Pushes its own body along its up axis while a key is held.
class MotorKontrol : public Component {
public:
    float kaldırmaKuvveti = 500.0f;
    Key kaldırmaTuşu = Key::Space;
    Ref<RigidBody> motorRigidbody;

    void UygulaKaldırmaKuvveti() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace driftline
