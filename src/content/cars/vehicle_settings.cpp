#include "content/cars/vehicle_settings.h"

#include "content/cars/camera_rig.h"
#include "content/cars/presets.h"
#include "content/screens/driving/parts.h"
#include "engine/core/data_node.h"
#include "engine/input/named_axes.h"
#include "engine/platform/process.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

constexpr float pedalRate = 5.0f;  // A key presses a pedal fully in a fifth of a second.

void DefineAxis(std::string_view name, AxisDefinition axis) {
    axis.sensitivity = pedalRate;
    axis.gravity = pedalRate;
    Axes().Define(name, axis);
}

void DefineDrivingAxes() {
    DefineAxis("VKTA_Throttle",
               {.positive = {"<Keyboard>/w", "<Keyboard>/upArrow"}, .analogue = {"<Gamepad>/rightTrigger"}});
    DefineAxis("VKTA_Brake", {.negative = {"<Keyboard>/s", "<Keyboard>/downArrow"},
                              .analogue = {"<Gamepad>/leftTrigger"},
                              .scale = -1.0f});
    DefineAxis("VKTA_Steering", {.negative = {"<Keyboard>/a", "<Keyboard>/leftArrow"},
                                 .positive = {"<Keyboard>/d", "<Keyboard>/rightArrow"},
                                 .analogue = {"<Gamepad>/leftStick/x"}});
    DefineAxis("VKTA_Handbrake", {.positive = {"<Keyboard>/space", "<Gamepad>/buttonSouth"}});
    DefineAxis("VKTA_Nos", {.positive = {"<Keyboard>/f", "<Gamepad>/buttonEast"}});
    DefineAxis("VKTA_Clutch", {.positive = {"<Keyboard>/x"}});
}

VKTA_Settings ShippedSettings(std::vector<BehaviorType> presets) {
    VKTA_Settings settings;
    settings.behaviorTypes = std::move(presets);
    settings.steeringCurve = settings.behaviorTypes.front().steeringCurve;
    settings.engineCurve = Curve::Smooth({{0.0f, 0.5f}, {4250.0f, 1.0f}, {6000.0f, 0.85f}});
    settings.mobileControllerEnabled = Process().touchControls;
    settings.VKTAMainCamera = PlayerCameraTemplate();

    // Sounds, lamps and particles

    settings.VKTACinematicCamera = CinematicCameraTemplate();
    settings.VKTAFixedCamera = FixedCameraTemplate();
    settings.VKTAHoodCamera = HoodCameraTemplate();
    settings.VKTAWheelCamera = WheelCameraTemplate();
    settings.VKTACanvas = DrivingHudTemplate();
    settings.VKTADash = RevNeedleTemplate();

    // Telemetry

    return settings;
}

}  // namespace

void RegisterVehicleSettings() {
    DefineDrivingAxes();
    const std::vector<BehaviorType> presets = ReadPresets(DataNode::LoadAsset("vehicle/presets.json"));
    Assets::Register<VKTA_Settings>(VKTA_Settings::assetName, [presets] { return ShippedSettings(presets); });
}

}  // namespace driftline
