/*
 * Hands drags to the active player camera while the mobile controller is enabled, and otherwise
 * switches its own object off at creation.
 */
#include "vehicle_control/hud/drag.h"

#include "vehicle/scene_manager.h"
#include "vehicle/settings.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {

void VKTA_UI_Drag::OnCreate() {
    if (!VKTA_Settings::Instance().mobileControllerEnabled) {
        Object().SetActive(false);
    }
}

void VKTA_UI_Drag::OnDrag(const PointerEventData& eventData) {
    // Read anew on each drag, so a setting changed after creation counts here too.
    if (!VKTA_Settings::Instance().mobileControllerEnabled) {
        return;
    }
    isPressing = true;
    if (VKTA_Camera* camera = VKTA_SceneManager::Instance().activePlayerCamera) {
        camera->OnDrag(eventData);
    }
}

void VKTA_UI_Drag::OnEndDrag(const PointerEventData& /*eventData*/) {
    if (VKTA_Settings::Instance().mobileControllerEnabled) {
        isPressing = false;
    }
}

}  // namespace driftline
