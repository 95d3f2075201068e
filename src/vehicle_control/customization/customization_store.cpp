// How a car's customization is saved and loaded.

#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/store/settings_store.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/lights.h"
#include "vehicle/effects/particles.h"
#include "vehicle_control/customization/customization.h"
#include "vehicle_control/customization/stance.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

// These are suffixes to the name of the car's object: a car named Coupe is marked under
// Coupe_Customization. After a change to a suffix, what was saved under the old one is no longer
// found.
constexpr const char* savedMark = "_Customization";
constexpr const char* headlightsKey = "_HeadlightsColor";
constexpr const char* smokeKey = "_WheelsSmokeColor";

/// Far wider than any slider. A saved figure beyond it is damage, and would leave the car undrivable.
struct Plausible {
    float lowest;
    float highest;
};

constexpr Plausible cambers{-45.0f, 45.0f};
constexpr Plausible distances{0.0f, 2.0f};
constexpr Plausible springs{1e3f, 1e6f};
constexpr Plausible dampers{0.0f, 1e5f};

// One row ties a stored key to its place in a Stance, the setter that applies it and the range
// accepted on loading, so saving, loading and resetting can walk the same table.
struct StanceFigure {
    const char* key;
    AxleSetup Stance::*axle;
    float AxleSetup::*figure;
    void (*apply)(VKTA_CarController*, float);
    Plausible range;

    float In(const Stance& stance) const { return stance.*axle.*figure; }
};

using Api = VKTA_Customization;

// A figure added here is saved, loaded and reset without further code. Each key must be unique, or
// two figures would overwrite each other in the store.
constexpr StanceFigure stanceFigures[] = {
    {"_FrontCamber", &Stance::front, &AxleSetup::camber, Api::SetFrontCambers, cambers},
    {"_RearCamber", &Stance::rear, &AxleSetup::camber, Api::SetRearCambers, cambers},
    {"_FrontSuspensionsDistance", &Stance::front, &AxleSetup::distance, Api::SetFrontSuspensionsDistances,
     distances},
    {"_RearSuspensionsDistance", &Stance::rear, &AxleSetup::distance, Api::SetRearSuspensionsDistances,
     distances},
    {"_FrontSuspensionsSpring", &Stance::front, &AxleSetup::spring, Api::SetFrontSuspensionsSpringForce,
     springs},
    {"_RearSuspensionsSpring", &Stance::rear, &AxleSetup::spring, Api::SetRearSuspensionsSpringForce,
     springs},
    {"_FrontSuspensionsDamper", &Stance::front, &AxleSetup::damper, Api::SetFrontSuspensionsSpringDamper,
     dampers},
    {"_RearSuspensionsDamper", &Stance::rear, &AxleSetup::damper, Api::SetRearSuspensionsSpringDamper,
     dampers},
};

// Cars whose objects share a name also share their saved settings.
std::string KeyOf(const VKTA_CarController& car, const char* suffix) {
    return car.Object().Name() + suffix;
}

// The first low beam with a light source speaks for the headlights, as SetHeadlightsColor gives
// one colour to them all.
std::optional<Color> HeadlightColorOf(const VKTA_CarController& car) {
    if (car.Lights() == nullptr) {
        return std::nullopt;
    }
    for (const VKTA_Light* lamp : car.Lights()->lights) {
        if (lamp != nullptr && lamp->lightSource &&
            lamp->lightType == VKTA_Light::LightType::Headlight_LowBeam) {
            return lamp->lightSource->color;
        }
    }
    return std::nullopt;
}

// Reads just the first emitter of the first wheel; SetSmokeColor gives them all the same tint,
// though each keeps its own alpha.
std::optional<Color> SmokeColorOf(const VKTA_CarController& car) {
    if (car.Particles() == nullptr || car.Particles()->wheelParticles.empty()) {
        return std::nullopt;
    }
    const VKTA_Particles::Emitters& emitters = car.Particles()->wheelParticles.front().allWheelParticles;
    return !emitters.empty() && emitters.front() ? std::optional(emitters.front()->startColor) : std::nullopt;
}

void SaveColor(const std::string& key, std::optional<Color> color) {
    // Without a colour the key isn't touched, so one saved earlier stays in the store.
    if (color) {
        VKTA_StoreCodec::SetColor(key, *color);
    }
}

}  // namespace

void VKTA_Customization::SaveStats(VKTA_CarController* vehicle) {
    if (!CheckVehicle(vehicle)) {
        return;
    }
    Store().SetInt(KeyOf(*vehicle, savedMark), 1);
    if (const std::optional<Stance> stance = StanceOf(*vehicle)) {
        for (const StanceFigure& figure : stanceFigures) {
            Store().SetFloat(KeyOf(*vehicle, figure.key), figure.In(*stance));
        }
    }
    SaveColor(KeyOf(*vehicle, headlightsKey), HeadlightColorOf(*vehicle));
    SaveColor(KeyOf(*vehicle, smokeKey), SmokeColorOf(*vehicle));
}

void VKTA_Customization::LoadStats(VKTA_CarController* vehicle) {
    if (!CheckVehicle(vehicle) || !Store().Has(KeyOf(*vehicle, savedMark))) {
        return;
    }
    if (const std::optional<Stance> current = StanceOf(*vehicle)) {
        for (const StanceFigure& figure : stanceFigures) {
            // The car's present figure is the fallback for both a missing key and an implausible
            // value: a saved camber of 60 lies beyond 45, so the current camber is applied again.
            // A NaN fails both comparisons and is rejected in the same way.
            const float saved = Store().GetFloat(KeyOf(*vehicle, figure.key), figure.In(*current));
            const bool isPlausible = saved >= figure.range.lowest && saved <= figure.range.highest;
            figure.apply(vehicle, isPlausible ? saved : figure.In(*current));
        }
    }
    // Without a saved colour the smoke keeps the one it has.
    if (const std::string key = KeyOf(*vehicle, smokeKey); Store().Has(key)) {
        SetSmokeColor(vehicle, 0, VKTA_StoreCodec::GetColor(key));
    }
    if (const std::string key = KeyOf(*vehicle, headlightsKey); Store().Has(key)) {
        SetHeadlightsColor(vehicle, VKTA_StoreCodec::GetColor(key));
    }
}

void VKTA_Customization::ResetStats(VKTA_CarController* vehicle, const VKTA_CarController* defaultCar) {
    if (!CheckVehicle(vehicle)) {
        return;
    }
    // The mark goes first, so if there is no default car the vehicle keeps its present looks, but
    // LoadStats will find nothing to load for it.
    Store().Delete(KeyOf(*vehicle, savedMark));
    if (!CheckVehicle(defaultCar)) {
        return;
    }
    if (const std::optional<Stance> stock = StanceOf(*defaultCar)) {
        for (const StanceFigure& figure : stanceFigures) {
            figure.apply(vehicle, figure.In(*stock));
        }
    }
    SetSmokeColor(vehicle, 0, Color::white);
    SetHeadlightsColor(vehicle, Color::white);
    // Sets the mark again and writes the car's new state over the old one.
    SaveStats(vehicle);
}

}  // namespace driftline
