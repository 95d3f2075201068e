/*
 * Applies customization changes directly to a car's live parts: wheel colliders, wheel models,
 * smoke emitters, lamps and damage. The stance setters pick an axle through FrontOf or RearOf and
 * hand it to a helper that changes its wheels, so a missing axle simply ends the call. The spring
 * and damper setters share one helper, which learns from a member pointer which figure to set.
 * Nothing here writes to the settings store, so keeping a change takes a separate SaveStats.
 */
#include "vehicle_control/customization/customization.h"

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/lights.h"
#include "vehicle/effects/particles.h"
#include "vehicle/get_bounds.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/hud/ui_manager.h"

namespace driftline {
namespace {

constexpr float tooShortTravel = 0.01f;
constexpr float fallbackTravel = 0.05f;

// Null stands for two cases: no car, which CheckVehicle has logged, and a car without this axle,
// which passes silently.
VKTA_Axle* FrontOf(const VKTA_CarController* car) {
    return VKTA_Customization::CheckVehicle(car) ? car->FrontAxle() : nullptr;
}

VKTA_Axle* RearOf(const VKTA_CarController* car) {
    return VKTA_Customization::CheckVehicle(car) ? car->RearAxle() : nullptr;
}

template <class Change>
void ChangeEachWheel(const VKTA_Axle* axle, Change change) {
    if (axle != nullptr) {
        axle->ForEachWheel(change);
    }
}

void SetCamber(const VKTA_Axle* axle, float angle) {
    ChangeEachWheel(axle, [angle](VKTA_WheelCollider& wheel) { wheel.camber = angle; });
}

void SetRestingHeight(const VKTA_Axle* axle, float height) {
    ChangeEachWheel(axle, [height](const VKTA_WheelCollider& wheel) {
        // The spring counts the other way round from the caller: height 1 becomes target 0, and
        // height 0.25 becomes 0.75. Clamping comes first, so a height of 1.4 also gives 0 and not
        // a negative target.
        wheel.WheelCollider().suspensionSpring.targetPosition = 1.0f - Clamp01(height);
    });
}

void SetTravel(const VKTA_Axle* axle, float distance) {
    ChangeEachWheel(axle, [distance](const VKTA_WheelCollider& wheel) {
        // A travel of 0.01 or less is replaced, not raised to that limit: 0.004 becomes 0.05,
        // while 0.02 is kept.
        wheel.WheelCollider().suspensionDistance = distance <= tooShortTravel ? fallbackTravel : distance;
    });
}

// Both wheels end up with the left one's spring.
void SetSpringFigure(const VKTA_Axle* axle, float SuspensionSpring::*figure, float value) {
    if (axle != nullptr && axle->leftWheelCollider && axle->rightWheelCollider) {
        SuspensionSpring& left = axle->leftWheelCollider->WheelCollider().suspensionSpring;
        left.*figure = value;
        // The whole spring is copied, so the right wheel also takes over the left one's other
        // figures, including the target position.
        axle->rightWheelCollider->WheelCollider().suspensionSpring = left;
    }
}

void ReplaceModel(SceneObject& hub, const Template& wheel) {
    if (auto* ownLook = hub.Get<MeshRenderer>()) {
        ownLook->SetEnabled(false);
    }
    // This must run before the spawn below, or the new model, itself a child of the hub, would be
    // switched off too.
    for (SceneObject* earlier : hub.Children()) {
        earlier->SetActive(false);
    }
    SceneObject& copy = *wheel.Spawn({.worldPose = hub.WorldPose(), .parent = &hub});
    copy.SetLayerWithChildren(hub.Layer());
    // A hub on the positive x side gets a mirrored model: a scale of (1, 1, 1) becomes (-1, 1, 1).
    // Negating the copy's own scale keeps the model's size.
    if (hub.LocalPosition().x > 0.0f) {
        copy.SetLocalScale(copy.LocalScale().WithX(-copy.LocalScale().x));
    }
}

bool IsHeadlight(const VKTA_Light& lamp) {
    return lamp.lightType == VKTA_Light::LightType::Headlight_LowBeam ||
           lamp.lightType == VKTA_Light::LightType::Headlight_HighBeam;
}

}  // namespace

bool VKTA_Customization::CheckVehicle(const VKTA_CarController* vehicle) {
    if (vehicle == nullptr) {
        Log::Error("Vehicle is missing!");
    }
    return vehicle != nullptr;
}

void VKTA_Customization::SetCustomizationMode(VKTA_CarController* vehicle, bool state) {
    if (vehicle == nullptr) {
        Log::Error(
            "Player vehicle is not selected for customization! Use "
            "VKTA_Customization.SetCustomizationMode(playerVehicle, true/false); for enabling / disabling "
            "customization mode for player vehicle.");
        return;
    }
    // Entering the mode takes control of the car away, and leaving it gives control back. The
    // camera goes to TPS in both cases.
    vehicle->SetCanControl(!state);
    const VKTA_SceneManager& scene = VKTA_SceneManager::Instance();
    if (scene.activePlayerCamera) {
        scene.activePlayerCamera->ChangeCamera(VKTA_Camera::CameraMode::TPS);
    }
    if (scene.activePlayerCanvas && scene.activePlayerCanvas->customizer) {
        scene.activePlayerCanvas->customizer->SetActive(state);
    }
}

void VKTA_Customization::SetSmokeColor(VKTA_CarController* vehicle, int /*indexOfGroundMaterial*/,
                                       Color color) {
    if (!CheckVehicle(vehicle) || vehicle->Particles() == nullptr) {
        return;
    }
    for (const VKTA_Particles::WheelParticles& wheel : vehicle->Particles()->wheelParticles) {
        for (ParticleEmitter* emitter : wheel.allWheelParticles) {
            if (emitter != nullptr) {
                // Each emitter keeps its own alpha, so a faint one stays faint whatever colour is
                // picked.
                emitter->startColor = color.WithAlpha(emitter->startColor.a);
            }
        }
    }
}

void VKTA_Customization::SetHeadlightsColor(VKTA_CarController* vehicle, Color color) {
    if (!CheckVehicle(vehicle) || vehicle->Lights() == nullptr) {
        return;
    }
    vehicle->Lights()->lowBeamHeadlights = true;
    for (const VKTA_Light* lamp : vehicle->Lights()->lights) {
        // High beams are coloured along with the low ones, though the switch above concerns the
        // low beam alone. Lamps of other types keep their colour.
        if (lamp != nullptr && lamp->lightSource && IsHeadlight(*lamp)) {
            lamp->lightSource->color = color;
        }
    }
}

void VKTA_Customization::ChangeWheels(VKTA_CarController* vehicle, const Template& wheel, bool applyRadius) {
    if (!CheckVehicle(vehicle) || !wheel) {
        return;
    }
    for (const VKTA_WheelCollider* changed : vehicle->AllWheelColliders()) {
        if (changed->wheelModel) {
            ReplaceModel(*changed->wheelModel, wheel);
        }
        if (applyRadius) {
            // Measured on the template, so the mirroring of a spawned copy doesn't enter into it.
            // A collider without a model gets the radius too.
            changed->WheelCollider().radius = VKTA_GetBounds::MaxBoundsExtent(wheel.Read());
        }
    }
}

void VKTA_Customization::SetFrontCambers(VKTA_CarController* vehicle, float camberAngle) {
    SetCamber(FrontOf(vehicle), camberAngle);
}

void VKTA_Customization::SetRearCambers(VKTA_CarController* vehicle, float camberAngle) {
    SetCamber(RearOf(vehicle), camberAngle);
}

void VKTA_Customization::SetFrontSuspensionsTargetPos(VKTA_CarController* vehicle, float targetPosition) {
    SetRestingHeight(FrontOf(vehicle), targetPosition);
}

void VKTA_Customization::SetRearSuspensionsTargetPos(VKTA_CarController* vehicle, float targetPosition) {
    SetRestingHeight(RearOf(vehicle), targetPosition);
}

void VKTA_Customization::SetAllSuspensionsTargetPos(VKTA_CarController* vehicle, float targetPosition) {
    // Checked here so that a missing car is logged once; otherwise both calls below would log it.
    if (CheckVehicle(vehicle)) {
        SetFrontSuspensionsTargetPos(vehicle, targetPosition);
        SetRearSuspensionsTargetPos(vehicle, targetPosition);
    }
}

void VKTA_Customization::SetFrontSuspensionsDistances(VKTA_CarController* vehicle, float distance) {
    SetTravel(FrontOf(vehicle), distance);
}

void VKTA_Customization::SetRearSuspensionsDistances(VKTA_CarController* vehicle, float distance) {
    SetTravel(RearOf(vehicle), distance);
}

void VKTA_Customization::SetFrontSuspensionsSpringForce(VKTA_CarController* vehicle, float targetValue) {
    SetSpringFigure(FrontOf(vehicle), &SuspensionSpring::spring, targetValue);
}

void VKTA_Customization::SetRearSuspensionsSpringForce(VKTA_CarController* vehicle, float targetValue) {
    SetSpringFigure(RearOf(vehicle), &SuspensionSpring::spring, targetValue);
}

void VKTA_Customization::SetFrontSuspensionsSpringDamper(VKTA_CarController* vehicle, float targetValue) {
    SetSpringFigure(FrontOf(vehicle), &SuspensionSpring::damper, targetValue);
}

void VKTA_Customization::SetRearSuspensionsSpringDamper(VKTA_CarController* vehicle, float targetValue) {
    SetSpringFigure(RearOf(vehicle), &SuspensionSpring::damper, targetValue);
}

void VKTA_Customization::Repair(VKTA_CarController* vehicle) {
    if (CheckVehicle(vehicle) && vehicle->Damage() != nullptr) {
        // This just raises a flag on the damage part; no mending happens in this call.
        vehicle->Damage()->repairNow = true;
    }
}

}  // namespace driftline
