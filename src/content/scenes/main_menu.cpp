/*
 * Builds the main menu: a showroom with a car stand, a camera that orbits it, and the menu pages
 * on one canvas. The services come before the screens because the menu bar takes the adverts they
 * return. The menu manager is also made first and given its spawn point, as the pages and the
 * garage all work through it.
 */
#include "content/screens/main_menu.h"

#include "career/main_menu_manager.h"
#include "career/showroom_camera.h"
#include "career/ui/menu_helpers.h"
#include "content/career/career_content.h"
#include "content/cars/cars.h"
#include "content/kit/widgets.h"
#include "content/online/lobby_screens.h"
#include "content/places/showroom.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/pop_ups.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

/// A car sets itself down from here. It faces so that the first view is of its sunlit front and side.
const Pose carStand{{0, 1.5f, 0}, Quat::Yaw(270)};

void AddShowroomCamera() {
    SceneObject& object = SceneObject::Create("ShowroomCamera");
    object.Add<Camera>().fieldOfView = 38;
    auto& orbit = object.Add<ZK_ShowroomCamera>();
    orbit.target = SceneObject::Create("ShowroomFocus", {{0, 0.75f, 0}});
    orbit.orbitX = 118;
    orbit.orbitY = 6;
    const Quat view = Quat::Euler(orbit.orbitY, orbit.orbitX, 0);
    // Steps back from the focus along the view by the orbit's own distance, so the camera starts
    // where its angles say it should be and already faces the focus.
    object.SetWorldPose({orbit.target->Position() + view * Vec3::back * orbit.distance, view});
}

void AddScreens(ZK_MainMenuManager& menu, AdnetAdsScript& adverts) {
    SceneObject& canvas = ScreenCanvas("MenuScreens");
    // The drag area is added before the pages, so that it comes beneath them in the canvas's
    // order.
    TouchArea(canvas, "ShowroomDrag").Add<ZK_UIMobileDrag>();
    EdgeShade(canvas, Anchor::Top, 150).color.a = 0.55f;
    AddCarSelectPage(canvas, menu);
    AddLevelPage(canvas, menu);
    AddMenuBar(canvas, menu, adverts);

    AddGarage(menu);

    AddLobbyPages(canvas, menu);
    AddLoadingPage(canvas, menu);
    AddInfoPopUp();
}

}  // namespace

void BuildMainMenuScene() {
    // The scene before may have left the cursor locked.
    Screen().cursorLocked = false;
    Screen().cursorVisible = true;

    BuildShowroom();
    AddShowroomCamera();
    // The behaviour is set on the class, so it is already chosen when the scene manager is created
    // on the next line.
    VKTA_SceneManager::SetBehavior(presets::drift);
    SceneObject::Create(VKTA_SceneManager::typeName).Add<VKTA_SceneManager>();

    AdnetAdsScript& adverts = AddCareerServices();
    auto& menu = SceneObject::Create(ZK_MainMenuManager::objectName).Add<ZK_MainMenuManager>();
    menu.spawnPoint = SceneObject::Create("CarStand", carStand);
    AddScreens(menu, adverts);
}

}  // namespace driftline
