#pragma once

#include "engine/net/client/network_listener.h"
#include "engine/scene/component.h"

namespace driftline {

class InputField;

/// Room entry: the short way into a room, beside the lobby. Both act on the same callbacks, so only one of
/// the two is active at a time.
class OdayaGiris : public Component, public NetworkListener {
public:
    Ref<InputField> plyerName;
    Ref<InputField> joinRoomName;  ///< Not read.
    Ref<InputField> createRoomName;
    Ref<SceneObject> UyarıMesajı;  ///< The warning that no room is free.
    Ref<SceneObject> CreateRoomPanel;
    Ref<SceneObject> Panel;

    static OdayaGiris* Instance();

    void TrueMultiplayer() const;
    void FalseMultiplayer() const;
    void CreateRoom() const;
    /// Opens the panel for it.
    void CreateRoom2() const;
    /// Any room with a free seat.
    void JoinRoom() const;
    /// Shows the warning for a while.
    void UyarıMesajıver();
    void Uyarı1() { UyarıMesajı->SetActive(false); }

private:
    void OnJoinRandomFailed(JoinFailure /*failure*/) override { UyarıMesajıver(); }
    void OnJoinedRoom() override;

    static inline Ref<OdayaGiris> instance;
};

/// The connector: keeps the client connected and in the lobby while its object is active.
class Netplay_Baglayici : public Component, public NetworkListener {
private:
    void OnFrame() override;
    void OnConnectedToMaster() override;
};

}  // namespace driftline
