#include "online/vehicle/netplay_rows.h"

#include "engine/ui/label.h"
#include "online/lobby_rules.h"
#include "online/vehicle/netplay_manager.h"

namespace driftline {

void VKTA_NetplayUIRoom::Check(std::string_view name, std::string_view players) {
    roomNameString = name;
    roomName->text = ShownRoomName(name);
    maxPlayers->text = players;
}

void VKTA_NetplayUIRoom::JoinRoom() const {
    VKTA_NetplayManager::Instance->JoinSelectedRoom(*this);
}

void VKTA_NetplayUIChatLine::Line(std::string_view chatText) const {
    // Under a hidden panel a line is given its text before it has been created.
    (text ? *text : *Get<Label>()).text = chatText;
}

void VKTA_NetplayUIChatLine::OnCreate() {
    text = Get<Label>();
}

}  // namespace driftline
