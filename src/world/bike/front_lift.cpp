/*
 * Sets the lift flag on an animator found by the bike's name, and passes button events on to that
 * component.
 */
#include "world/bike/front_lift.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace driftline {

void MotorunOnKaldırması::GasBastı() {
    Log::Info("Uyguladı");
    SetFrontDown(false);
}

void MotorunOnKaldırması::SetFrontDown(bool down) {
    // The bike may be spawned after this component's first frame.
    if (!motorAnim) {
        // The search repeats on each call until an animator is found; a request made before that
        // is dropped, not kept for later.
        Main = FindObject(bikeName);
        motorAnim = Main ? Main->Get<Animator>() : nullptr;
    }
    if (motorAnim) {
        motorAnim->SetBool("Indir", down);
    }
}

void OnKaldırı_Cagır::bastı() const {
    if (onKladır) {
        onKladır->GasBastı();
    }
}

void OnKaldırı_Cagır::cekti() const {
    if (onKladır) {
        onKladır->GasBıraktı();
    }
}

void OnKaldırı_Cagır::OnFrame() {
    // Looking it up again each frame picks up a replaced "Main".
    MotorunOnKaldırma = FindObject("Main");
    onKladır = MotorunOnKaldırma ? MotorunOnKaldırma->Get<MotorunOnKaldırması>() : nullptr;
}

}  // namespace driftline
