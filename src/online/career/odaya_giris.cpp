/*
 * Takes the player online and into a new or random room, and loads the saved level once inside. A
 * random join that fails only shows a warning. The connector keeps asking for a connection and
 * enters the lobby once the master server is reached.
 */
#include "online/career/odaya_giris.h"

#include "career/saved_progress.h"
#include "engine/core/log.h"
#include "engine/net/client/network.h"
#include "engine/scene/find_cached.h"
#include "engine/ui/input_field.h"

namespace driftline {
namespace {

constexpr int roomSize = 4;
constexpr float warningSeconds = 3.0f;

}  // namespace

OdayaGiris* OdayaGiris::Instance() {
    return FindCached(instance);
}

void OdayaGiris::TrueMultiplayer() const {
    saved::SetMultiplayer(true);
    // Without it a player who joins at random would drive in another level than the rest of the room.
    Network::SetSceneSync(true);
    Network::Connect();
    Log::Info("açtı");
}

void OdayaGiris::FalseMultiplayer() const {
    saved::SetMultiplayer(false);
    Log::Info("kapadi");
    Network::Disconnect();
}

void OdayaGiris::CreateRoom() const {
    Network::CreateRoom(createRoomName->Text(), {.maxPlayers = roomSize});
}

void OdayaGiris::CreateRoom2() const {
    CreateRoomPanel->SetActive(true);
    Panel->SetActive(false);
}

void OdayaGiris::JoinRoom() const {
    Network::JoinRandomRoom();
    Network::SetNickname(plyerName->Text());
}

void OdayaGiris::UyarıMesajıver() {
    UyarıMesajı->SetActive(true);
    // The warning takes itself down after 3 seconds, so nothing else has to close it.
    CallAfter(warningSeconds, &OdayaGiris::Uyarı1);
}

void OdayaGiris::OnJoinedRoom() {
    Network::LoadLevel(saved::LevelIndex());
}

void Netplay_Baglayici::OnFrame() {
    // Asked for in every frame, so a lost connection is tried again without waiting for an event.
    Network::Connect();
}

void Netplay_Baglayici::OnConnectedToMaster() {
    Network::JoinLobby();
}

}  // namespace driftline
