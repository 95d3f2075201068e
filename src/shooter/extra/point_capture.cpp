/*
 * Fills a capture meter while the player stands in the trigger. OnTriggerStay adds progress and
 * shows the display, OnTriggerExit hides it, and OnFrame drains the meter if set to, tests for
 * completion and updates the bar. At a captureSpeed of 20, an empty meter fills in five seconds.
 */
#include "shooter/extra/point_capture.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/slider.h"
#include "shooter/conventions.h"
#include "shooter/managers/utilities.h"

namespace driftline::fennic {

void PointCapture::OnFirstFrame() {
    progress = 0.0f;
    captured = false;
}

void PointCapture::OnTriggerStay(Collider& other) {
    if (!other.Object().HasTag(tags::player) || captured) {
        return;
    }
    if (!beingCaptured && !ui) {
        ui = Templates::Load(displayTemplateName).Spawn();
    }
    beingCaptured = true;
    progress += Time::Delta() * captureSpeed;
}

void PointCapture::OnTriggerExit(Collider& other) {
    if (other.Object().HasTag(tags::player) && !captured) {
        beingCaptured = false;
        RemoveDisplay();
    }
}

void PointCapture::OnFrame() {
    if (!beingCaptured && loseProgressIfNoCapturing) {
        progress = MoveToward(progress, 0.0f, Time::Delta() * losingProgressCaptureSpeed);
    }
    if (progress >= fullProgress) {
        // Set before the call, so the trigger handlers ignore the player from here on.
        captured = true;
        OnCapture();
    }
    // OnCapture above clears ui on completion, which skips the bar.
    if (ui) {
        const Ref<SceneObject> bar = ui->FindChild("Progress");
        Ref(bar->Get<Slider>())->SetValue(progress);
    }
}

// An override that keeps the object alive is called again in each frame while progress stays full.
void PointCapture::OnCapture() {
    events.OnCapture.Raise();
    Log::Info("You captured the point!");
    RemoveDisplay();
    Object().Destroy();
}

void PointCapture::RemoveDisplay() {
    DestroyIfPresent(std::exchange(ui, nullptr));
}

}  // namespace driftline::fennic
