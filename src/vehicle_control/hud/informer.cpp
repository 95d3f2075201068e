/*
 * Shows messages that arrive by event or direct call, and hides their group once the countdown
 * runs out.
 */
#include "vehicle_control/hud/informer.h"

#include "engine/animation/animator.h"
#include "engine/scene/find_cached.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "vehicle/events.h"

namespace driftline {

VKTA_UI_Informer* VKTA_UI_Informer::Instance() {
    return FindCached(instance);
}

void VKTA_UI_Informer::Display(std::string_view textToDisplay) {
    if (!informerText || !cGroup) {
        return;
    }
    // Every message gets the full time: one arriving after 2 of 3 seconds stays for another 3.
    time = timer;
    cGroup->Object().SetActive(true);
    if (auto* animator = informerText->Get<Animator>()) {
        animator->Restart();
    }
    informerText->text = textToDisplay;
}

void VKTA_UI_Informer::OnEnable() {
    VKTA_Events::OnVKTAUIInformer.Subscribe(*this, &VKTA_UI_Informer::Display);
}

void VKTA_UI_Informer::OnFrame() {
    // The clamp lands on exactly zero, which the equality test below depends on.
    time = std::max(time - Time::Delta(), 0.0f);
    if (time == 0.0f && cGroup) {
        cGroup->Object().SetActive(false);
    }
}

void VKTA_UI_Informer::OnDisable() {
    VKTA_Events::OnVKTAUIInformer.Unsubscribe(*this);
}

}  // namespace driftline
