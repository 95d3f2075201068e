/*
 * Builds the scene where the player browses cars on one spot in the harbour and then drives the
 * chosen one. The driving systems come first because the picker's setup turns their camera, and
 * the picker comes before the screens because their buttons are bound to it. The arrows change the
 * picker's car and the name shown, while Drive and Change car call the picker and also swap the
 * two pages. Leaving for the proving ground goes through a launcher with a canvas of its own.
 */
#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/kit/widgets.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"
#include "engine/scene/scenes.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/camera/camera_car_selection.h"
#include "vehicle_control/samples/car_selection_example.h"
#include "vehicle_control/samples/demo_aio.h"

namespace driftline {
namespace {

using Picker = VKTA_CarSelectionExample;

constexpr int loadingSortOrder = 100;
/// The camera starts with the sun at its back and the ship behind the car, which faces the open square.
const Pose showSpot{{5.0f, 0.0f, 52.0f}, Quat::Yaw(215.0f)};

/// All the vehicles share the spot, so it has to clear the tallest one's wheels.
float TallestRideHeight() {
    // The projection finds the tallest design, and the outer call turns that design into its
    // height. The list of designs must not be empty.
    return RideHeight(std::ranges::max(CarDesigns(), {}, RideHeight));
}

Picker& AddPicker(const Pose& onGround, const DrivingSystems& systems) {
    // Browsing replaces the car on show, and the latest one must not become the player's just by
    // appearing.
    systems.scene.registerLastVehicleAsPlayer = false;
    systems.scene.disableUIWhenNoPlayerVehicle = true;

    // The view is set relative to the car: 215 + 135 gives a world yaw of 350 degrees, with a
    // pitch of 4.
    systems.camera.Object().SetRotation(onGround.rotation * Quat::Euler(4.0f, 135.0f, 0.0f));
    auto& circling = systems.camera.Object().Add<VKTA_CameraCarSelection>();
    circling.target = SceneObject::Create("Focus", {onGround.ToWorld(Vec3::up * 0.8f)});
    circling.distance = 6.0f;

    auto& picker = SceneObject::Create("Picker").Add<Picker>();
    picker.spawnPosition =
        SceneObject::Create("Spot", {onGround.ToWorld(Vec3::up * TallestRideHeight()), onGround.rotation});
    return picker;
}

void AddLauncher() {
    SceneObject& canvas = ScreenCanvas("VKTA_DemoAIO", loadingSortOrder);
    const DialogParts loading = Dialog(canvas, "Loading", "Loading", 260.0f);
    canvas.Add<VKTA_DemoAIO>().loading = Hidden(loading.root);
}

void AddNameAndArrows(SceneObject& page, Picker& picker) {
    SceneObject& row =
        Row(page, "Browse", {Anchor::Bottom, {0.0f, screenMargin + controlHeight + widgetGap}});
    Button& previous =
        RoundButton(row, "PreviousCar", Icon::ChevronLeft, 72.0f, Bind(picker, &Picker::PreviousVehicle));
    Label& name =
        Sized(Aligned(Named(Title(row, CarDesigns().front().displayName), "CarName"), Anchor::Centre),
              {370.0f, 0.0f});
    Button& next = RoundButton(row, "NextCar", Icon::ChevronRight, 72.0f, Bind(picker, &Picker::NextVehicle));
    for (Button* arrow : {&previous, &next}) {
        // This reads selectedIndex, so it relies on the arrow's own handler having moved it first.
        // The other way round, the name would lag one car behind.
        arrow->onClick.Subscribe(picker, [&] { name.text = CarDesigns()[picker.selectedIndex].displayName; });
    }
}

/// Gives the button that starts the drive.
Button& FillChoosingPage(SceneObject& page, Picker& picker) {
    EdgeShade(page, Anchor::Bottom, 260.0f);
    EdgeShade(page, Anchor::Top, 110.0f);
    At(Title(page, "Car selection"), {Anchor::TopLeft, {screenMargin, screenMargin}});
    At(BackButton(page, Bind(page, [] { Scenes::Load("MainMenu"); })),
       {Anchor::BottomLeft, {screenMargin, screenMargin}});
    // Instance is looked up at the click and not while the page is built, so AddLauncher may run
    // after AddScreens.
    const auto launch = [] { VKTA_DemoAIO::Instance->LoadScene(Scenes::IndexOf("ProvingGround")); };
    At(TextButton(page, "Proving ground", Bind(page, launch), {.icon = Icon::Cone}),
       {Anchor::BottomRight, {screenMargin, screenMargin}});
    AddNameAndArrows(page, picker);

    Button& select =
        TextButton(page, "Drive", Bind(picker, &Picker::SelectVehicle), {ButtonStyle::Primary, Icon::Play});
    // The page must carry a KeyboardMenu, since the result of Get is used unchecked.
    page.Get<KeyboardMenu>()->first = select;
    return At(Named(select, "SelectCar"), {Anchor::Bottom, {0.0f, screenMargin}, {260.0f, 0.0f}});
}

void AddScreens(Picker& picker) {
    SceneObject& canvas = ScreenCanvas("Canvas");
    SceneObject& choosing = MenuPage(canvas, "Choosing");
    SceneObject& driving = Hidden(Page(canvas, "Driving"));
    Button& select = FillChoosingPage(choosing, picker);
    Button& change = TextButton(driving, "Change car", Bind(picker, &Picker::DeSelectVehicle),
                                {ButtonStyle::Glass, Icon::Car});
    At(Named(change, "ChangeCar"), {Anchor::TopLeft, {screenMargin, screenMargin}});
    AddTouchOptions(AddPauseMenu(driving, DrivingKeys()).options);

    for (Button* button : {&select, &change}) {
        // `drives` is fixed on subscribing. It is true for Drive, which hides the choosing page
        // and shows the driving one, and false for Change car, which does the reverse.
        button->onClick.Subscribe(canvas, [&choosing, &driving, drives = button == &select] {
            choosing.SetActive(!drives);
            driving.SetActive(drives);
        });
    }
}

}  // namespace

void BuildCarSelectionScene() {
    // The place's own spawn points go unused here, because the cars appear at showSpot.
    BuildHarbour();
    const DrivingSystems systems = AddDrivingSystems(presets::stable);
    AddDrivingHud();
    AddScreens(AddPicker(showSpot, systems));
    AddLauncher();
}

}  // namespace driftline
