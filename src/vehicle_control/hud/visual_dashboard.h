#pragma once

#include "engine/render/light.h"
#include "vehicle/car_part.h"

namespace driftline {

class WorldText;

/// Brings a cabin to life: it turns the steering wheels and the needles, and lights the interior with the low
/// beam.
class VKTA_Visual_Dashboard : public CarPart {
public:
    enum class SteeringWheelRotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };
    using bSteeringWheelRotateAround = SteeringWheelRotateAround;
    using aSteeringWheelRotateAround = SteeringWheelRotateAround;

    struct RPMDial {
        enum class RotateAround { X = 0, Y = 1, Z = 2 };

        Ref<SceneObject> dial;
        float multiplier = 0.05f;  ///< Degrees for each unit of its value.
        RotateAround rotateAround = RotateAround::Z;
        Quat dialOrgRotation;
        Ref<WorldText> speedText;

        void Init();
        void Update(float value) const;
    };

    struct InteriorLight {
        Ref<Light> light;
        float intensity = 1.0f;
        LightRenderMode renderMode = LightRenderMode::Automatic;

        void Init() const;
        void Update(bool on) const;
    };

    Ref<SceneObject> steeringWheel, bsteeringWheel, asteeringWheel;
    /// The rest rotations, taken when the dashboard is created.
    Quat orgSteeringWheelRot, borgSteeringWheelRot, aorgSteeringWheelRot;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    SteeringWheelRotateAround bsteeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    SteeringWheelRotateAround asteeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    /// Degrees of the wheel for each degree of the road wheels.
    float steeringAngleMultiplier = 3.0f;
    float bsteeringAngleMultiplier = 3.0f;
    float asteeringAngleMultiplier = 3.0f;

    RPMDial rPMDial;
    RPMDial speedDial;
    std::vector<InteriorLight> interiorLights;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void TurnSteeringWheels() const;
};

}  // namespace driftline
