#pragma once

#include <string_view>

namespace driftline {

class VKTA_NetplayDemo;

/// The vehicle family's lobby. Its canvas goes along into the gameplay scene, as the chat and the way out.
void AddNetplayLobby(std::string_view gameplayScene);
/// The options menu that spawns the player's car, and a pause panel that leaves the clock running.
void AddNetplayDemoScreens(VKTA_NetplayDemo& demo);

}  // namespace driftline
