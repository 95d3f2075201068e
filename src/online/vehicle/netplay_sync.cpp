#include "online/vehicle/netplay_sync.h"

#include "engine/net/client/network.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/world_text.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/lights.h"
#include "vehicle/input.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

constexpr float snapDistance = 15.0f;
constexpr float followRate = 5.0f;  ///< Per second.

// Far beyond any car, and well within what the simulation can take.
constexpr float highestRpm = 30000.0f;
constexpr float highestTorque = 1e5f;

constexpr Vec3 nicknameOffset{0.0f, 2.0f, 0.0f};  ///< Metres, from the car.
/// The nickname's em over the height of the view, at every distance.
constexpr float nicknameShareOfView = 0.032f;
constexpr float nicknameMargin = 8.0f;  ///< Pixels between the nickname and the edges of the screen.

/// Moves the middle of a nickname's bottom edge so that the whole line lies within the screen.
Vec3 KeptOnScreen(const Camera& camera, Vec3 point, float widthInEms) {
    const Rect screen = camera.PixelRect();
    const float emPixels = screen.size.y * nicknameShareOfView;
    const float spare = std::max(0.0f, screen.size.x * 0.5f - 0.5f * widthInEms * emPixels - nicknameMargin);
    const float middle = screen.corner.x + screen.size.x * 0.5f;
    const float highest = screen.FarCorner().y - nicknameMargin - emPixels * TextStyle{}.lineSpacing;
    return {Clamp(point.x, middle - spare, middle + spare), std::min(point.y, highest), point.z};
}

}  // namespace

VKTA_CarController* VKTA_NetplaySync::CarController() const {
    if (!_carController) {
        _carController = GetInParents<VKTA_CarController>();
    }
    return _carController;
}

void VKTA_NetplaySync::GetInitialValues() {
    StateStream own;
    WriteState(own);
    if (!own.Values().empty()) {
        ReadState(own, {});
    }
    currentVelocity = Vec3::zero;
}

void VKTA_NetplaySync::CreateNickText() {
    SceneObject& label = Object().AddChild("NickName TextMesh", nicknameOffset);
    label.SetLocalScale(Vec3::one * 0.25f);
    nicknameText = label.Add<WorldText>([](WorldText& text) {
        text.fontSize = 25.0f;
        // Standing on the point, the label stays clear of the roof below it however small the car looks.
        text.verticalAlign = TextVerticalAlign::Bottom;
    });
}

void VKTA_NetplaySync::WriteState(StateStream& stream) const {
    const VKTA_CarController* car = CarController();
    if (car == nullptr) {
        return;
    }
    const VKTA_Differential* differential = car->Differential();
    stream.Write(car->throttleInput_V, car->brakeInput_V, car->steerInput_V, car->handbrakeInput_V,
                 car->nosInput_V, car->clutchInput_V);
    stream.Write(car->engineRPM, car->currentGear, car->shiftingNow, car->engineStarting, car->engineRunning,
                 car->direction);
    stream.Write(differential != nullptr ? differential->outputLeft : 0.0f,
                 differential != nullptr ? differential->outputRight : 0.0f);
    stream.Write(car->lowBeamLights, car->highBeamLights, car->indicatorsLeftLights,
                 car->indicatorsRightLights, car->indicatorsAllLights);
    stream.Write(Object().Position(), Object().Rotation(), car->Rigid().velocity);
}

void VKTA_NetplaySync::ReadState(StateStream& stream, const MessageInfo& /*info*/) {
    if (CarController() == nullptr) {
        return;
    }
    stream.Read(gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput);
    stream.Read(engineRPM, gear, changingGear, engineStarting, engineRunning, direction);
    stream.Read(differentialOutputLeft, differentialOutputRight);
    stream.Read(lowBeamHeadLightsOn, highBeamHeadLightsOn, indicatorsLeft, indicatorsRight, indicatorsAll);
    stream.Read(correctPlayerPos, correctPlayerRot, currentVelocity);
    updateTime = Time::Now();
    LimitReceivedValues();
}

void VKTA_NetplaySync::OnFirstFrame() {
    // A late joiner's copy can have its first update before its first frame.
    if (View() == nullptr || !View()->HasReceivedState()) {
        GetInitialValues();
    }
    CreateNickText();
    if (NetworkView* view = View()) {
        view->Observe(*this);
        view->sync = NetworkView::Sync::Unreliable;
    }
}

void VKTA_NetplaySync::OnPhysicsStep() {
    if (!Network::IsConnectedAndReady() || CarController() == nullptr || View() == nullptr) {
        return;
    }
    isMine = View()->IsMine();
    if (View()->ownership == NetworkView::Ownership::Fixed) {
        SetOverrides(!isMine);
    }
    if (!isMine) {
        FollowPose();
        ApplyInputs();
        ApplyDrivetrain();
        ApplyLights();
    }
    ShowNickname();
}

// The receiver clamps the pedals, and the gearbox the gear.
void VKTA_NetplaySync::LimitReceivedValues() {
    engineRPM = Clamp(engineRPM, 0.0f, highestRpm);
    differentialOutputLeft = Clamp(differentialOutputLeft, -highestTorque, highestTorque);
    differentialOutputRight = Clamp(differentialOutputRight, -highestTorque, highestTorque);
}

void VKTA_NetplaySync::SetOverrides(bool on) const {
    if (VKTA_Input* receiver = _carController->Inputs()) {
        receiver->overrideInternalInputs = on;
        receiver->overrideExternalInputs = on;
    }
    if (VKTA_Engine* engine = _carController->Engine()) {
        engine->overrideEngineRPM = on;
    }
    if (VKTA_Gearbox* gearbox = _carController->Gearbox()) {
        gearbox->overrideGear = on;
    }
    if (VKTA_Differential* differential = _carController->Differential()) {
        differential->overrideDifferential = on;
    }
}

void VKTA_NetplaySync::FollowPose() const {
    const Pose now = Object().WorldPose();
    if (Distance(now.position, correctPlayerPos) >= snapDistance) {
        Object().SetWorldPose({correctPlayerPos, correctPlayerRot});
        return;
    }
    const Vec3 target = correctPlayerPos + currentVelocity * (Time::Now() - updateTime);
    const float blend = Time::Delta() * followRate;
    Object().SetWorldPose({Lerp(now.position, target, blend), Lerp(now.rotation, correctPlayerRot, blend)});
}

void VKTA_NetplaySync::ApplyInputs() const {
    if (VKTA_Input* receiver = _carController->Inputs()) {
        receiver->OverrideInputs({.throttleInput = gasInput,
                                  .brakeInput = brakeInput,
                                  .steerInput = steerInput,
                                  .handbrakeInput = handbrakeInput,
                                  .clutchInput = clutchInput,
                                  .nosInput = boostInput});
    }
}

void VKTA_NetplaySync::ApplyDrivetrain() const {
    if (VKTA_Engine* engine = _carController->Engine()) {
        engine->engineStarting = engineStarting;
        engine->engineRunning = engineRunning;
        engine->engineRPM = engineRPM;
    }
    if (VKTA_Gearbox* gearbox = _carController->Gearbox()) {
        gearbox->OverrideGear(gear, direction != 1);
        gearbox->shiftingNow = changingGear;
    }
    if (VKTA_Differential* differential = _carController->Differential()) {
        differential->OverrideDifferential(differentialOutputLeft, differentialOutputRight);
    }
    // Other parts multiply by it.
    _carController->direction = direction == 1 ? 1 : -1;
}

void VKTA_NetplaySync::ApplyLights() const {
    if (VKTA_Lights* lights = _carController->Lights()) {
        lights->lowBeamHeadlights = lowBeamHeadLightsOn;
        lights->highBeamHeadlights = highBeamHeadLightsOn;
        lights->indicatorsLeft = indicatorsLeft;
        lights->indicatorsRight = indicatorsRight;
        lights->indicatorsAll = indicatorsAll;
    }
}

void VKTA_NetplaySync::ShowNickname() const {
    const NetworkPlayer* owner = isMine ? nullptr : View()->Owner();
    if (owner == nullptr) {
        nicknameText->text.clear();
        return;
    }
    nicknameText->text = owner->nickname;
    if (const Camera* camera = VKTA_SceneManager::Instance().activeMainCamera) {
        nicknameText->Object().SetRotation(camera->Object().Rotation());
        PlaceNickname(*camera);
    }
}

// Grown with the car, the label would run off the screen close by and shrink to a speck far away. By the
// edges of the screen it slides inward, so that a car half out of sight still shows its whole name.
void VKTA_NetplaySync::PlaceNickname(const Camera& camera) const {
    SceneObject& label = nicknameText->Object();
    const Vec3 point = camera.WorldToScreen(Object().WorldPose().ToWorld(nicknameOffset));
    if (point.z <= camera.nearClip) {
        // Behind the camera, where it is not seen, rather than left over in front of it.
        label.SetLocalPosition(nicknameOffset);
        return;
    }
    const float ems = MeasureText(nicknameText->text, {.size = 1.0f, .face = nicknameText->face}).x;
    label.SetPosition(camera.ScreenToWorld(KeptOnScreen(camera, point, ems)));
    const float emMetres = 2.0f * camera.HalfSizeAt(point.z).y * nicknameShareOfView;
    label.SetLocalScale(Vec3::one * emMetres / (nicknameText->fontSize * WorldText::metresPerUnit));
}

}  // namespace driftline
