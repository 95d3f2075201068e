#pragma once

#include <string>
#include <vector>

#include "engine/core/rotation.h"
#include "engine/scene/assets.h"

namespace driftline {

/// What a car applied in one physics step.
struct VehicleInput {
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float clutchInput = 0.0f;
    float nosInput = 0.0f;
    int direction = 1;
    int currentGear = 0;
    bool changingGear = false;
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;
};

struct VehicleTransform {
    Vec3 position{};
    Quat rotation{};
};

struct VehicleVelocity {
    Vec3 velocity{};
    Vec3 angularVelocity{};
};

/// Each list has one entry for every recorded physics step.
struct RecordedClip {
    std::string recordName = "New Record";
    std::vector<VehicleInput> inputs{};
    std::vector<VehicleTransform> transforms{};
    std::vector<VehicleVelocity> rigids{};
};

/// The recordings of this run. They are never saved.
struct VKTA_Records {
    static constexpr std::string_view assetName = "VKTA_Records";

    static VKTA_Records& Instance() { return Assets::Require<VKTA_Records>(assetName); }

    std::vector<RecordedClip> records;
};

}  // namespace driftline
