// How the controller finds the parts of its car.

#include "vehicle/aero_dynamics.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/axles.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/audio.h"
#include "vehicle/effects/lights.h"
#include "vehicle/effects/particles.h"
#include "vehicle/input.h"
#include "vehicle/other_addons.h"
#include "vehicle/stability.h"

namespace driftline {

RigidBody& VKTA_CarController::Rigid() const {
    // The body is looked up only while the reference is empty, and the dereference below relies on
    // the car having one.
    if (!_rigid) {
        _rigid = Get<RigidBody>();
    }
    return *_rigid;
}

VKTA_Input* VKTA_CarController::Inputs() const {
    // Each of these accessors hands its own slot to Collected. It is the slot that a part fills
    // when it is enabled, as VKTA_Damage does with `_damage`, and it is mutable so that a const
    // call can fill it too.
    return Collected(_inputs, Object());
}

VKTA_Engine* VKTA_CarController::Engine() const {
    return Collected(_engine, Object());
}

VKTA_Clutch* VKTA_CarController::Clutch() const {
    return Collected(_clutch, Object());
}

VKTA_Gearbox* VKTA_CarController::Gearbox() const {
    return Collected(_gearbox, Object());
}

VKTA_Differential* VKTA_CarController::Differential() const {
    return Collected(_differential, Object());
}

VKTA_Axles* VKTA_CarController::AxleManager() const {
    return Collected(_axles, Object());
}

VKTA_AeroDynamics* VKTA_CarController::AeroDynamics() const {
    return Collected(_aero, Object());
}

VKTA_Audio* VKTA_CarController::Audio() const {
    return Collected(_audio, Object());
}

VKTA_Lights* VKTA_CarController::Lights() const {
    return Collected(_lights, Object());
}

VKTA_Stability* VKTA_CarController::Stability() const {
    return Collected(_stability, Object());
}

VKTA_Damage* VKTA_CarController::Damage() const {
    return Collected(_damage, Object());
}

VKTA_Particles* VKTA_CarController::Particles() const {
    return Collected(_particles, Object());
}

VKTA_OtherAddons* VKTA_CarController::OtherAddonsManager() const {
    return Collected(_otherAddons, Object());
}

const VKTA_CarController::WheelList& VKTA_CarController::AllWheelColliders() const {
    // Once `componentsTaken` is set the list is returned as it stands, even if empty, which is why
    // OnEnable calls this early. A filled list is not searched for again, so its order holds;
    // VKTA_Damage pairs its wheel records with it by index.
    if (!componentsTaken && _allWheelColliders.empty()) {
        _allWheelColliders = ToRefs(GetAllInChildren<VKTA_WheelCollider>(Inactive::Include));
    }
    return _allWheelColliders;
}

const VKTA_CarController::AxleList& VKTA_CarController::Axles() const {
    // The result is a reference, so the case without a manager needs an empty list that outlives
    // the call.
    static const AxleList none;
    const VKTA_Axles* manager = AxleManager();
    return manager != nullptr ? manager->Axles() : none;
}

VKTA_Axle* VKTA_CarController::FrontAxle() const {
    // Worked out anew on each call, so a change of axles shows at once.
    _axleFront = OutermostAxle(1.0f);
    return _axleFront;
}

VKTA_Axle* VKTA_CarController::RearAxle() const {
    _axleRear = OutermostAxle(-1.0f);
    return _axleRear;
}

bool VKTA_CarController::IsGrounded() const {
    // One grounded axle is enough, and a car without axles counts as not grounded.
    return std::ranges::any_of(Axles(), [](const Ref<VKTA_Axle>& axle) { return axle->isGrounded; });
}

// Of equals the later axle wins. One without a left wheel is never chosen.
VKTA_Axle* VKTA_CarController::OutermostAxle(float forwardSign) const {
    const AxleList& axles = Axles();
    // With a single axle the front and the rear would be the same one.
    if (axles.size() < 2) {
        return nullptr;
    }
    VKTA_Axle* outermost = nullptr;
    float furthest = -infinity;
    for (VKTA_Axle* axle : axles) {
        const VKTA_WheelCollider* wheel = axle->leftWheelCollider;
        // The sign turns one search into two. With wheels at z 1.4 and -1.3, a sign of 1 compares
        // 1.4 with -1.3 and picks the front; a sign of -1 compares -1.4 with 1.3 and picks the
        // rear.
        if (wheel != nullptr && wheel->Object().LocalPosition().z * forwardSign >= furthest) {
            furthest = wheel->Object().LocalPosition().z * forwardSign;
            outermost = axle;
        }
    }
    return outermost;
}

}  // namespace driftline
