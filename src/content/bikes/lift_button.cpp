/*
 * Builds the HUD button that drives the front lift, along with the "Main" object that holds the
 * lift component. Press and release go to a relay on the button, and the button stays hidden until
 * a player's vehicle spawns.
 */
#include "content/bikes/lift_button.h"

#include "career/gameplay_manager.h"
#include "career/player_manager.h"
#include "content/kit/widgets.h"
#include "world/bike/front_lift.h"

namespace driftline {
namespace {

/// For the left thumb, as the right one holds the throttle: between the chat and the steering.
constexpr Vec2 buttonInset{screenMargin, -100.0f};
constexpr float buttonSize = 84.0f;

}  // namespace

void AddFrontLiftButton(SceneObject& hud) {
    SceneObject& main = SceneObject::Create("Main");
    main.Add<MotorunOnKaldırması>();

    SceneObject& button =
        Hidden(At(RoundButton(hud, "GasButton", Icon::Bike, buttonSize), {Anchor::Left, buttonInset}))
            .Object();
    button.FindChild("Icon")->SetLocalRotation(Quat::Euler(0.0f, 0.0f, 25.0f));
    auto& relay = button.Add<OnKaldırı_Cagır>();
    auto& pointer = button.Add<PointerDispatcher>();
    pointer.onPointerDown.Subscribe(relay, &OnKaldırı_Cagır::bastı);
    pointer.onPointerUp.Subscribe(relay, &OnKaldırı_Cagır::cekti);

    // The handler holds a reference to the button, which is also the subscriber. It sets the state
    // both ways, so the spawn of another vehicle hides the button again.
    ZK_GameplayManager::OnPlayerSpawned.Subscribe(button, [&button](const ZK_PlayerManager& player) {
        button.SetActive(player.Object().Name() == MotorunOnKaldırması::bikeName);
    });
}

}  // namespace driftline
