/*
 * Keeps the garage in step with the car on show. On each frame it takes the applier of the menu's
 * current car, and from that applier's managers it enables the category buttons and fills the
 * level labels. The decal slot is set through the applier that the last frame left, while the
 * camera methods look up their camera at each call. Panels and button colours change only when
 * their own methods are called.
 */
#include "career/upgrades/mod_handler.h"

#include "career/main_menu_manager.h"
#include "career/player_manager.h"
#include "career/showroom_camera.h"
#include "career/upgrades/decal_manager.h"
#include "career/upgrades/mod_applier.h"
#include "career/upgrades/upgrade_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/showing.h"

namespace driftline {
namespace {

// Searches upwards from the main camera at each call, so no camera is kept across scenes. Without
// one it gives null, and the callers then do nothing.
ZK_ShowroomCamera* ShowroomCamera() {
    const Camera* main = Camera::Main();
    return main != nullptr ? main->GetInParents<ZK_ShowroomCamera>() : nullptr;
}

// Only whether the pointer is null counts, so managers of unrelated types can share this.
void Offer(Button* button, const void* manager) {
    if (button != nullptr) {
        button->interactable = manager != nullptr;
    }
}

}  // namespace

void ZK_ModHandler::ChooseClass(SceneObject* activeClass) const {
    for (SceneObject* panel : {colorClass, wheelClass, modificationClass, upgradesClass, decalsClass,
                               neonsClass, spoilerClass, sirenClass}) {
        ShowIfLinked(panel, false);
    }
    // Must follow the loop, which has just hidden this panel too if it is one of the eight.
    ShowIfLinked(activeClass, true);
}

void ZK_ModHandler::CheckButtonColors(Button* activeButton) const {
    for (Button* button : {bodyPaintButton, rimButton, customizationButton, upgradeButton, decalsButton,
                           neonsButton, spoilersButton, sirensButton}) {
        if (button != nullptr) {
            button->image->color = button == activeButton ? Color::green : orgButtonColor;
        }
    }
}

void ZK_ModHandler::SetDecalIndex(int index) const {
    if (ZK_VehicleUpgrade_DecalManager* decals = currentApplier ? currentApplier->DecalManager() : nullptr) {
        decals->selectedIndex = index;
    }
}

void ZK_ModHandler::ToggleAutoRotation(bool state) const {
    if (ZK_ShowroomCamera* camera = ShowroomCamera()) {
        camera->ToggleAutoRotation(state);
    }
}

void ZK_ModHandler::SetHorizontal(float hor) const {
    if (ZK_ShowroomCamera* camera = ShowroomCamera()) {
        camera->orbitX = hor;
    }
}

void ZK_ModHandler::SetVertical(float ver) const {
    if (ZK_ShowroomCamera* camera = ShowroomCamera()) {
        camera->orbitY = ver;
    }
}

void ZK_ModHandler::OnCreate() {
    // This one button's colour serves as the resting colour of all eight in CheckButtonColors. It
    // has to be read before the first highlight, or green could be taken for it.
    if (bodyPaintButton) {
        orgButtonColor = bodyPaintButton->image->color;
    }
}

void ZK_ModHandler::OnFrame() {
    const ZK_MainMenuManager* menu = ZK_MainMenuManager::Instance();
    currentApplier = menu != nullptr && menu->currentCar ? menu->currentCar->ModApplier() : nullptr;
    // With no car on show, the buttons and labels stay as the last car left them.
    if (currentApplier) {
        OfferCategories(*currentApplier);
        ShowLevels(*currentApplier);
    }
}

void ZK_ModHandler::OfferCategories(const ZK_ModApplier& car) const {
    Offer(upgradeButton, car.UpgradeManager());
    Offer(decalsButton, car.DecalManager());
    Offer(spoilersButton, car.SpoilerManager());
    Offer(sirensButton, car.SirenManager());
    Offer(neonsButton, car.NeonManager());
    Offer(rimButton, car.WheelManager());
    Offer(bodyPaintButton, car.PaintManager());
}

void ZK_ModHandler::ShowLevels(const ZK_ModApplier& car) const {
    // A car without this manager leaves the old numbers in the labels, but OfferCategories has
    // then disabled the upgrade button.
    if (const ZK_VehicleUpgrade_UpgradeManager* upgrades = car.UpgradeManager()) {
        ShowText(speedUpgradeLevel, std::to_string(upgrades->engineLevel));
        ShowText(handlingUpgradeLevel, std::to_string(upgrades->handlingLevel));
        ShowText(brakeUpgradeLevel, std::to_string(upgrades->brakeLevel));
    }
}

}  // namespace driftline
