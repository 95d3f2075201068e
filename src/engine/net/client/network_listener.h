#pragma once

#include "engine/net/protocol/room.h"

namespace driftline {

/// A component that also derives from this hears from the service for as long as it is enabled.
class NetworkListener {
public:
    /// After connecting, and again after OnLeftRoom.
    virtual void OnConnectedToMaster() {}
    /// Also when connecting fails. No OnLeftRoom comes with it, and the local player keeps their objects.
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}

    virtual void OnJoinedLobby() {}
    /// Only after Network::LeaveLobby.
    virtual void OnLeftLobby() {}
    /// The rooms that changed; every room, possibly none, on entering the lobby.
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}

    /// OnJoinedRoom follows it.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(JoinFailure /*failure*/) {}
    virtual void OnJoinRoomFailed(JoinFailure /*failure*/) {}
    virtual void OnJoinRandomFailed(JoinFailure /*failure*/) {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEnteredRoom(const NetworkPlayer& /*player*/) {}
    virtual void OnPlayerLeftRoom(const NetworkPlayer& /*player*/) {}
    /// The nickname or the properties, of the local player too.
    virtual void OnPlayerPropertiesUpdate(const NetworkPlayer& /*player*/) {}
    virtual void OnRoomPropertiesUpdate() {}
    virtual void OnMasterSwitched(const NetworkPlayer& /*master*/) {}

protected:
    ~NetworkListener() = default;
};

}  // namespace driftline
