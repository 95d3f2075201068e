/*
 * Ties a toggle to the saved multiplayer mode: enabling loads it, SelectMode stores it, and each
 * frame updates the label to match.
 */
#include "career/ui/toggle_mode.h"

#include "career/saved_progress.h"
#include "engine/scene/find.h"

namespace driftline {

void ZK_UI_ToggleMode::SelectMode() const {
    saved::SetMultiplayer(toggle->IsOn());
}

void ZK_UI_ToggleMode::OnCreate() {
    toggle = Get<Toggle>();
    onlineOpened = FindObject("Online opened");
    OnlineOpened_Text = (onlineOpened ? *onlineOpened : Object()).GetInChildren<Label>();
}

void ZK_UI_ToggleMode::OnEnable() {
    // Loading the mode must not count as the player switching it, hence no notification.
    toggle->SetOnWithoutNotify(saved::Multiplayer());
}

void ZK_UI_ToggleMode::OnFrame() {
    OnlineOpened_Text->text = toggle->IsOn() ? "Online Opened" : "Online Closed";
    OnlineOpened_Text->color = toggle->IsOn() ? Color::green : Color::red;
}

}  // namespace driftline
