/*
 * Fills the panel with two grids of buttons. The upper one moves the player's car to a fixed pose
 * and closes the menu; the lower one raises events of the input manager or repairs the car, and
 * leaves the menu open. The lanes come from lanes::all, so a lane added there gets its button
 * without a change here.
 */
#include "content/cars/trailer.h"
#include "content/kit/widgets.h"
#include "content/scenes/proving_ground/parts.h"
#include "content/scenes/proving_ground/yard.h"
#include "vehicle/facade.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline::proving_ground {
namespace {

constexpr Vec2 buttonSize{180.0f, 48.0f};
/// High enough for the tallest vehicle.
constexpr Vec3 drop{0.0f, 1.3f, 0.0f};

void AddPlace(SceneObject& grid, std::string_view name, const Pose& onGround) {
    // The pose is captured by value, because the callers pass temporaries that are gone long
    // before a click.
    TextButton(grid, name, Bind(grid, [&grid, onGround] {
                   VKTA::Transport(onGround.position + drop, onGround.rotation);
                   grid.Parent()->SetActive(false);
               }));
}

}  // namespace

void AddPlacesMenu(SceneObject& panel) {
    Heading(panel, "Go to");
    SceneObject& places = Grid(panel, "PlaceButtons", 2, buttonSize);
    const Quat towing = Quat::Yaw(trailerHeading);
    AddPlace(places, "Start line", {});
    // Yaw 90 turns forward into +x, so the car lands 6 m beyond the coupling, facing the same way
    // as the trailer, and has only to reverse.
    AddPlace(places, "Trailer bay",
             {trailerPlace + towing * Vec3::forward * (trailerCouplingZ + 6.0f), towing});
    for (const Lane& lane : lanes::all) {
        AddPlace(places, std::string(lane.name), lane.Start());
    }
    AddPlace(places, "Course", {{42.0f, 0.0f, 345.0f}, Quat::Yaw(150)});
    AddPlace(places, "The chase", {chaserPlace + Vec3::back * 35.0f, Quat::Yaw(200)});

    SceneObject& actions = Grid(panel, "CarButtons", 2, buttonSize);
    // The capture refers to the event itself and not to the parameter, so the event must live as
    // long as the button. The ones passed below are static.
    const auto addCommand = [&actions](std::string_view text, Event<>& command) {
        TextButton(actions, text, Bind(actions, [&command] { command.Raise(); }), {ButtonStyle::Primary});
    };
    addCommand("Record (R)", VKTA_InputManager::OnRecord);
    addCommand("Replay (P)", VKTA_InputManager::OnReplay);
    addCommand("Unhitch (T)", VKTA_InputManager::OnTrailerDetach);
    TextButton(actions, "Repair", Bind(actions, [] { VKTA::Repair(); }), {ButtonStyle::Positive});
}

}  // namespace driftline::proving_ground
