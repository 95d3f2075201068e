/*
 * Once ChangeMenu has been called, each frame fades `from` out and `to` in, so both panels must be
 * set before that call.
 */
#include "shooter/managers/main_menu_manager.h"

#include "engine/scene/scenes.h"

namespace driftline::fennic {
namespace {

constexpr float nearlyGone = 0.2f;

}  // namespace

void MainMenuManager::ChangeScene(int scene) {
    Scenes::Load(scene);
}

void MainMenuManager::OnFrame() {
    if (!canLerp) {
        return;
    }
    to->Object().SetActive(true);
    from->SetAlpha(from->Alpha() - Time::Delta());
    // Without waitToLerp both fades overlap from the start.
    if (from->Alpha() <= nearlyGone || !waitToLerp) {
        to->SetAlpha(to->Alpha() + Time::Delta());
    }
    if (introMenu->Alpha() == 0.0f) {
        from->Object().SetActive(false);
    }
}

}  // namespace driftline::fennic
