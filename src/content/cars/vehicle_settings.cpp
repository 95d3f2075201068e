/*
 * Registers the driving input axes and the settings asset from which vehicles take their sounds,
 * lamps, particles, cameras, screens and presets. RegisterVehicleSettings defines the axes and
 * reads the presets at once, but leaves the rest to a factory that runs when the asset is wanted.
 * That factory is ShippedSettings, which fills a fresh VKTA_Settings with the help of the Ship
 * functions.
 */
#include "content/cars/vehicle_settings.h"

#include "content/cars/camera_rig.h"
#include "content/cars/lamps.h"
#include "content/cars/particle_effects.h"
#include "content/cars/presets.h"
#include "content/screens/driving/parts.h"
#include "content/screens/telemetry_panel.h"
#include "content/sounds/vehicle_sounds.h"
#include "engine/core/data_node.h"
#include "engine/input/named_axes.h"
#include "engine/platform/process.h"
#include "engine/scene/assets.h"
#include "vehicle/effects/skidmarks_manager.h"

namespace driftline {
namespace {

constexpr float pedalRate = 5.0f;  // A key presses a pedal fully in a fifth of a second.

// Overwrites sensitivity and gravity, so a value given for them in a definition below has no
// effect. Using one rate for both makes a released key fall back as fast as it rose.
void DefineAxis(std::string_view name, AxisDefinition axis) {
    axis.sensitivity = pedalRate;
    axis.gravity = pedalRate;
    Axes().Define(name, axis);
}

void DefineDrivingAxes() {
    DefineAxis("VKTA_Throttle",
               {.positive = {"<Keyboard>/w", "<Keyboard>/upArrow"}, .analogue = {"<Gamepad>/rightTrigger"}});
    // The keys pull this axis to the negative side. A trigger reads from 0 to 1, so its scale of
    // -1 makes it pull the same way.
    DefineAxis("VKTA_Brake", {.negative = {"<Keyboard>/s", "<Keyboard>/downArrow"},
                              .analogue = {"<Gamepad>/leftTrigger"},
                              .scale = -1.0f});
    DefineAxis("VKTA_Steering", {.negative = {"<Keyboard>/a", "<Keyboard>/leftArrow"},
                                 .positive = {"<Keyboard>/d", "<Keyboard>/rightArrow"},
                                 .analogue = {"<Gamepad>/leftStick/x"}});
    // The pad's button is listed with the keys and not as analogue, since it is either down or up.
    DefineAxis("VKTA_Handbrake", {.positive = {"<Keyboard>/space", "<Gamepad>/buttonSouth"}});
    DefineAxis("VKTA_Nos", {.positive = {"<Keyboard>/f", "<Gamepad>/buttonEast"}});
    DefineAxis("VKTA_Clutch", {.positive = {"<Keyboard>/x"}});
}

void ShipSounds(VKTA_Settings& settings) {
    using namespace sounds;
    // Returns the clip under load first and the one off load second. The std::tie calls below
    // unpack them by position, so their On field has to come first.
    const auto engine = [](RevRange range) {
        return std::pair(Engine(EngineType::StraightSix, range, EngineLoad::On),
                         Engine(EngineType::StraightSix, range, EngineLoad::Off));
    };
    std::tie(settings.engineLowClipOn, settings.engineLowClipOff) = engine(RevRange::Low);
    std::tie(settings.engineMedClipOn, settings.engineMedClipOff) = engine(RevRange::Medium);
    std::tie(settings.engineHighClipOn, settings.engineHighClipOff) = engine(RevRange::High);
    settings.engineStartClip = EngineStart();
    settings.reversingClip = ReverseWhine();
    settings.windClip = Wind();
    settings.brakeClip = BrakeSqueal();
    settings.wheelDeflateClip = TyreDeflate();
    settings.wheelInflateClip = TyreInflate();
    settings.wheelFlatClip = FlatTyre();
    settings.indicatorClip = Indicator();
    settings.bumpClip = Bump();
    settings.NOSClip = Nitrous();
    settings.turboClip = Turbo();
    settings.gearClips = GearShifts();
    settings.crashClips = Crashes();
    settings.blowoutClip = BlowOffs();
    settings.exhaustFlameClips = Backfires();
}

void ShipLamps(VKTA_Settings& settings) {
    settings.headLights_Low = LampTemplate(LampKind::LowBeam);
    settings.headLights_High = LampTemplate(LampKind::HighBeam);
    settings.brakeLights = LampTemplate(LampKind::Brake);
    settings.tailLights = LampTemplate(LampKind::Tail);
    settings.reverseLights = LampTemplate(LampKind::Reverse);
    settings.indicatorLights_L = LampTemplate(LampKind::LeftIndicator);
    settings.indicatorLights_R = LampTemplate(LampKind::RightIndicator);
}

void ShipParticles(VKTA_Settings& settings) {
    settings.contactParticles = ImpactSparksTemplate();
    settings.scratchParticles = ScrapeSparksTemplate();
    settings.wheelSparkleParticles = RimSparksTemplate();
    settings.exhaustGas = ExhaustTemplate();
    // The template carries the component's own type name, and its build adds nothing but that
    // component.
    settings.skidmarksManager = {VKTA_SkidmarksManager::typeName,
                                 [](SceneObject& root) { root.Add<VKTA_SkidmarksManager>(); }};
}

// Needs at least one preset, because front() on an empty vector is undefined. ReadPresets refuses
// an empty list before it can get here.
VKTA_Settings ShippedSettings(std::vector<BehaviorType> presets) {
    VKTA_Settings settings;
    settings.behaviorTypes = std::move(presets);
    // Read from the settings and not from the parameter, which the line above has moved from.
    settings.steeringCurve = settings.behaviorTypes.front().steeringCurve;
    // Rises from 0.5 at 0 to its peak of 1.0 at 4250, then eases to 0.85 at 6000.
    settings.engineCurve = Curve::Smooth({{0.0f, 0.5f}, {4250.0f, 1.0f}, {6000.0f, 0.85f}});
    // Looked up when the factory runs, so the touch setting has to be in place by then, not at
    // registration.
    settings.mobileControllerEnabled = Process().touchControls;
    settings.VKTAMainCamera = PlayerCameraTemplate();

    ShipSounds(settings);
    ShipLamps(settings);
    ShipParticles(settings);

    settings.VKTACinematicCamera = CinematicCameraTemplate();
    settings.VKTAFixedCamera = FixedCameraTemplate();
    settings.VKTAHoodCamera = HoodCameraTemplate();
    settings.VKTAWheelCamera = WheelCameraTemplate();
    settings.VKTACanvas = DrivingHudTemplate();
    settings.VKTADash = RevNeedleTemplate();
    settings.VKTATelemetry = TelemetryTemplate();

    return settings;
}

}  // namespace

void RegisterVehicleSettings() {
    DefineDrivingAxes();
    // Read here and not in the factory, so that a bad presets file shows up at registration
    // instead of at the asset's first use.
    const std::vector<BehaviorType> presets = ReadPresets(DataNode::LoadAsset("vehicle/presets.json"));
    // The lambda owns a copy of the presets, as the local is gone by the time it runs.
    // ShippedSettings takes its argument by value, so the captured list stays whole however often
    // the factory is called.
    Assets::Register<VKTA_Settings>(VKTA_Settings::assetName, [presets] { return ShippedSettings(presets); });
}

}  // namespace driftline
