/*
 * Binds the input manager's events to handlers that change one car. The constructor makes every
 * subscription once, and where several switches work alike, a single handler is bound to a member
 * pointer that says which flag it flips. When a command is raised, its handler asks the car for
 * the part concerned, acts on it if there is one, and passes a short text to the HUD. That text is
 * sent only while the input debugger is on.
 */
#include "vehicle/input_commands.h"

#include <fmt/core.h>

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/lights.h"
#include "vehicle/events.h"
#include "vehicle/other_addons.h"
#include "vehicle/settings.h"
#include "vehicle/stability.h"
#include "vehicle/trailer_attacher.h"
#include "vehicle/truck_trailer.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

// The setting is read at each call, so switching the debugger on in the middle of a run takes
// effect with the next command. The view may point at a temporary string, as it does when `Toggle`
// calls, so it is good only until this function returns.
void Report(std::string_view text) {
    if (VKTA_Settings::Instance().useInputDebugger) {
        VKTA_Events::Event_OnVKTAUIInformer(text);
    }
}

// Flips before it reports, so the text names the new state: an `ABS` flag that was false gives
// "Switched ABS To True".
void Toggle(bool& flag, std::string_view name) {
    flag = !flag;
    Report(fmt::format("Switched {} To {}", name, flag ? "True" : "False"));
}

}  // namespace

InputCommands::InputCommands(VKTA_CarController& car) : car(car) {
    ObeyEngineCommands();
    ObeyGearCommands();
    ObeyLightCommands();
    ObeyAidCommands();
    VKTA_InputManager::OnTrailerDetach.Subscribe(*this, &InputCommands::DetachTrailer);
}

void InputCommands::ObeyEngineCommands() {
    // The start command is a toggle and also kills a running engine, while the stop command can
    // never start one.
    VKTA_InputManager::OnStartEngine.Subscribe(*this, &InputCommands::ToggleEngine);
    VKTA_InputManager::OnStopEngine.Subscribe(*this, &InputCommands::StopEngine);
}

void InputCommands::ObeyGearCommands() {
    VKTA_InputManager::OnGearShiftedUp.Subscribe(*this, &InputCommands::ShiftUp);
    VKTA_InputManager::OnGearShiftedDown.Subscribe(*this, &InputCommands::ShiftDown);
}

void InputCommands::ObeyLightCommands() {
    VKTA_InputManager::OnPressedLowBeamLights.Subscribe(
        Bind(*this, &InputCommands::ToggleBeam, &VKTA_Lights::lowBeamHeadlights, "Low Beam Lights"));
    VKTA_InputManager::OnPressedHighBeamLights.Subscribe(
        Bind(*this, &InputCommands::ToggleBeam, &VKTA_Lights::highBeamHeadlights, "High Beam Lights"));
    // The member pointer names a flag without needing a lights object yet; it is applied to
    // whatever lights the car has when the command comes. The names are string literals, so the
    // views kept in the bound handlers stay valid.
    const auto toggleOn = [this](Event<>& command, bool VKTA_Lights::*side, std::string_view name) {
        command.Subscribe(Bind(*this, &InputCommands::ToggleIndicators, side, name));
    };
    toggleOn(VKTA_InputManager::OnPressedLeftIndicatorLights, &VKTA_Lights::indicatorsLeft,
             "Left Indicators");
    toggleOn(VKTA_InputManager::OnPressedRightIndicatorLights, &VKTA_Lights::indicatorsRight,
             "Right Indicators");
    toggleOn(VKTA_InputManager::OnPressedIndicatorLights, &VKTA_Lights::indicatorsAll, "All Indicators");
}

void InputCommands::ObeyAidCommands() {
    const auto toggleOn = [this](Event<>& command, bool VKTA_Stability::*aid, std::string_view name) {
        command.Subscribe(Bind(*this, &InputCommands::ToggleAid, aid, name));
    };
    toggleOn(VKTA_InputManager::OnSteeringHelper, &VKTA_Stability::steeringHelper, "Steering Helper");
    toggleOn(VKTA_InputManager::OnTractionHelper, &VKTA_Stability::tractionHelper, "Traction Helper");
    toggleOn(VKTA_InputManager::OnAngularDragHelper, &VKTA_Stability::angularDragHelper,
             "Angular Drag Helper");
    toggleOn(VKTA_InputManager::OnTurnHelper, &VKTA_Stability::turnHelper, "Turn Helper");
    toggleOn(VKTA_InputManager::OnABS, &VKTA_Stability::ABS, "ABS");
    toggleOn(VKTA_InputManager::OnESP, &VKTA_Stability::ESP, "ESP");
    toggleOn(VKTA_InputManager::OnTCS, &VKTA_Stability::TCS, "TCS");
}

void InputCommands::ToggleEngine() const {
    VKTA_Engine* engine = car->Engine();
    if (engine == nullptr) {
        return;
    }
    // The flag as it stands now decides the direction. A second command that comes while it is
    // still false asks for another start.
    if (engine->engineRunning) {
        engine->StopEngine();
        Report("Killing Engine");
    } else {
        engine->StartEngine();
        Report("Starting Engine");
    }
}

void InputCommands::StopEngine() const {
    // There is no look at `engineRunning` here, so an engine that already stands still is told to
    // stop again and the text is reported all the same.
    if (VKTA_Engine* engine = car->Engine()) {
        engine->StopEngine();
        Report("Stopped Engine");
    }
}

void InputCommands::DetachTrailer() const {
    const VKTA_OtherAddons* addons = car->OtherAddonsManager();
    const VKTA_TrailerAttacher* attacher = addons != nullptr ? addons->TrailAttacher() : nullptr;
    // Each link may be absent: the add-ons, the attacher or the trailer. The report is made only
    // when there was a trailer to let go.
    if (attacher != nullptr && attacher->attachedTrailer) {
        attacher->attachedTrailer->DetachTrailer();
        Report("Trailer Detached");
    }
}

void InputCommands::ShiftUp() const {
    if (VKTA_Gearbox* gearbox = car->Gearbox()) {
        gearbox->ShiftUp();
        // Reports that the shift was requested; the gearbox's answer, if it has one, is not
        // consulted.
        Report("Shifted Up");
    }
}

void InputCommands::ShiftDown() const {
    if (VKTA_Gearbox* gearbox = car->Gearbox()) {
        gearbox->ShiftDown();
        Report("Shifted Down");
    }
}

void InputCommands::ToggleBeam(bool VKTA_Lights::*beam, std::string_view name) const {
    if (VKTA_Lights* lights = car->Lights()) {
        Toggle(lights->*beam, name);
    }
}

void InputCommands::ToggleIndicators(bool VKTA_Lights::*side, std::string_view name) const {
    if (VKTA_Lights* lights = car->Lights()) {
        // The old state must be saved before the three flags are cleared, or switching off would
        // be impossible. With left on, a left command saves true, clears all, restores true and
        // toggles to false. With left on, a right command saves false, clears left, and toggles
        // right to true. So at most one of the three is on afterwards.
        const bool wasOn = lights->*side;
        lights->indicatorsLeft = lights->indicatorsRight = lights->indicatorsAll = false;
        lights->*side = wasOn;
        Toggle(lights->*side, name);
    }
}

void InputCommands::ToggleAid(bool VKTA_Stability::*aid, std::string_view name) const {
    if (VKTA_Stability* stability = car->Stability()) {
        Toggle(stability->*aid, name);
    }
}

}  // namespace driftline
