/*
 * Moves HUD elements a share of the remaining way in each frame, so they start fast and slow down
 * near the target.
 */
#include "shooter/ui/hud_motion.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace driftline::fennic {

void UISway::OnFrame() {
    if (!Input().mousePresent) {
        return;
    }
    const Vec2 centre = ScreenSize{Screen().size.width / 2, Screen().size.height / 2}.ToVec2();
    // With an amount of 5, a pointer 200 pixels right of the centre gives a target x of -10.
    const Vec2 target = (centre - Input().Mouse().position) * amount / 100.0f;
    rect->SetAnchoredPosition(Lerp(rect->AnchoredPosition(), target, Time::Delta() * speed));
}

void BulletUIEffect::OnFrame() {
    Object().SetLocalScale(Lerp(Object().LocalScale(), Vec3::one, Time::Delta() * lerpSpeed));
}

}  // namespace driftline::fennic
