/*
 * Animates the dashboard inside the car: steering wheels, two dials and the interior lights.
 * Resting rotations are stored at creation, before any frame turns a part, and every later pose is
 * computed from them and the car's present values. Parts that are not linked are skipped.
 */
#include "vehicle_control/hud/visual_dashboard.h"

#include "engine/core/number_format.h"
#include "engine/render/world_text.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/lights.h"
#include "vehicle/other_addons.h"

namespace driftline {
namespace {

// The identity returned for a missing part is just a filler, since `Turn` ignores such parts.
Quat RestOf(const SceneObject* part) {
    return part != nullptr ? part->LocalRotation() : Quat::identity;
}

/// Clockwise for someone who looks along the axis.
template <class Axis>
void Turn(SceneObject* part, Quat rest, Axis axis, float degrees) {
    // The enum's value is the index, so its order must be x, y, z.
    constexpr Vec3 axes[] = {Vec3::right, Vec3::up, Vec3::forward};
    if (part != nullptr) {
        // Starting from the rest rotation each time keeps turns from adding up. With the rest on
        // the left, the axis is the part's own resting axis.
        part->SetLocalRotation(rest * Quat::AngleAxis(-degrees, axes[static_cast<int>(axis)]));
    }
}

}  // namespace

void VKTA_Visual_Dashboard::RPMDial::Init() {
    dialOrgRotation = RestOf(dial);
}

void VKTA_Visual_Dashboard::RPMDial::Update(float value) const {
    // A multiplier of 0.03 at a value of 3000 turns the dial by 90 degrees.
    Turn(dial, dialOrgRotation, rotateAround, multiplier * value);
    if (dial && speedText) {
        speedText->text = FormatFixed(value, 0);
    }
}

void VKTA_Visual_Dashboard::InteriorLight::Init() const {
    if (light) {
        light->renderMode = renderMode;
    }
}

void VKTA_Visual_Dashboard::InteriorLight::Update(bool on) const {
    if (light) {
        // The light stays enabled and is darkened through its intensity, so a light disabled
        // elsewhere comes back on the next update.
        light->SetEnabled(true);
        light->intensity = on ? intensity : 0.0f;
    }
}

void VKTA_Visual_Dashboard::OnCreate() {
    orgSteeringWheelRot = RestOf(steeringWheel);
    borgSteeringWheelRot = RestOf(bsteeringWheel);
    aorgSteeringWheelRot = RestOf(asteeringWheel);
    rPMDial.Init();
    speedDial.Init();
    std::ranges::for_each(interiorLights, &InteriorLight::Init);
}

void VKTA_Visual_Dashboard::OnEnable() {
    // `OnFrame` uses the car without a test, so it depends on the component being disabled when
    // none is found.
    if (!FindCarOrDisable()) {
        return;
    }
    if (VKTA_OtherAddons* addons = Car().OtherAddonsManager()) {
        addons->_dashboard = this;
    }
}

void VKTA_Visual_Dashboard::OnFrame() {
    TurnSteeringWheels();
    rPMDial.Update(Car().engineRPM);
    speedDial.Update(std::abs(Car().physicalSpeed));
    if (const VKTA_Lights* lights = Car().Lights()) {
        for (const InteriorLight& interiorLight : interiorLights) {
            interiorLight.Update(lights->lowBeamHeadlights);
        }
    }
}

void VKTA_Visual_Dashboard::TurnSteeringWheels() const {
    // All three wheels follow this one angle, each with its own multiplier and axis.
    const float angle = Car().steerAngle;
    Turn(steeringWheel, orgSteeringWheelRot, steeringWheelRotateAround, angle * steeringAngleMultiplier);
    Turn(bsteeringWheel, borgSteeringWheelRot, bsteeringWheelRotateAround, angle * bsteeringAngleMultiplier);
    Turn(asteeringWheel, aorgSteeringWheelRot, asteeringWheelRotateAround, angle * asteeringAngleMultiplier);
}

}  // namespace driftline
