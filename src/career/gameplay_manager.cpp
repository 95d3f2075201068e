/*
 * Runs one race in a scene: it spawns the player's car, starts and times the race, pays the coins
 * and ranks the networked players. OnCreate settles whether the race is offline or online,
 * OnFirstFrame spawns the car and launches the routines that finish the setup, and OnFrame drives
 * the timer and the ranking. Online, spawned cars are announced by view id and fill a map and a
 * ranked list, which must change together. Leaving a room reaches the menu through the network
 * callbacks.
 */
#include "career/gameplay_manager.h"

#include "career/api.h"
#include "career/career_assets.h"
#include "career/saved_progress.h"
#include "career/start_spots.h"
#include "engine/audio/listener.h"
#include "engine/core/log.h"
#include "engine/net/client/network.h"
#include "engine/net/protocol/view_id.h"
#include "engine/scene/scenes.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/lights.h"
#include "vehicle/facade.h"
#include "vehicle_control/customization/customization.h"

namespace driftline {
namespace {

constexpr std::string_view spawnedCall = "NetworkPlayerSpawned";

void HoldTimeAndSound(bool held) {
    Time::SetScale(held ? 0.0f : ZK_Settings::Instance().timeScale);
    Listener().paused = held;
}

}  // namespace

void ZK_GameplayManager::OnCreate() {
    // Restart and Quit do not release a pause themselves, so a scene loaded from a paused race has
    // to do it here.
    HoldTimeAndSound(false);
    offlineMode = !saved::Multiplayer();
    if (NetworkView* view = View()) {
        view->RegisterCall(spawnedCall, *this, &ZK_GameplayManager::NetworkPlayerSpawned);
    }
    if (offlineMode) {
        return;
    }
    if (!Network::IsConnectedAndReady()) {
        ReturnToMenu("Not connected to the server! Returning back to the lobby...");
    } else if (!Network::InRoom()) {
        ReturnToMenu("Not in a room! Returning back to the lobby...");
    }
}

void ZK_GameplayManager::ReturnToMenu(std::string_view reason) {
    Log::Error("{}", reason);
    Scenes::Load(mainMenuSceneIndex);
    SetEnabled(false);
}

void ZK_GameplayManager::OnFirstFrame() {
    selectedPlayerCarIndex = saved::CarIndex();
    Listener().volume = saved::MasterVolume();
    StartGame();
}

void ZK_GameplayManager::StartGame() {
    currentTimer = targetTime;
    if (offlineMode) {
        SpawnPlayerOffline();
    } else {
        SpawnPlayerOnline();
    }
    StartRoutine(StartRace());
}

void ZK_GameplayManager::SpawnPlayerOffline() {
    Log::Info("Spawning player");
    // `at` throws when the saved index lies outside the list of cars.
    const Template& car = ZK_PlayerCars::Instance().playerCars.at(selectedPlayerCarIndex).car;
    const Pose start = SpawnPoseOf(0);
    currentPlayerCar = VKTA::SpawnVKT(car, start.position, start.rotation, true, true, true);
    currentPlayerCar->Get<ZK_PlayerManager>()->TakeOffline();
    AnnounceSpawn();
}

void ZK_GameplayManager::SpawnPlayerOnline() {
    Log::Info("Spawning player");
    const Template& car = ZK_PlayerCars::Instance().playerCars.at(selectedPlayerCarIndex).car;
    const int spot = StartSpotOf(Network::LocalPlayer().number, Network::Players(), Count(spawnPoints) - 1);
    // The chosen spot is made known before the car is spawned. OnLeftRoom sets it back to 0.
    Network::SetPlayerProperties({{std::string(startSpotKey), spot}});
    const Pose start = SpawnPoseOf(spot);
    const std::string path = std::string(ZK_PlayerCars::templateFolder) + car.Name();
    // When the spawn fails there is no car and no announcement, and StartRace then leaves the race
    // unstarted.
    if (const SceneObject* copy = Network::Spawn(path, start.position, start.rotation)) {
        currentPlayerCar = copy->Get<VKTA_CarController>();
        // An id is sent because NetworkPlayerSpawned has to look up the receiving side's own copy
        // of the car.
        View()->CallAllBuffered(spawnedCall, {copy->Get<NetworkView>()->ViewId()});
        AnnounceSpawn();
    }
}

Pose ZK_GameplayManager::SpawnPoseOf(int spot) const {
    // A spot past the end shares the last point: with 4 points, spot 6 gives index 3. Without any
    // points `at` throws.
    return spawnPoints.at(ClampInt(spot, 0, Count(spawnPoints) - 1))->WorldPose();
}

void ZK_GameplayManager::AnnounceSpawn() {
    OnPlayerSpawned.Raise(*currentPlayerCar->Get<ZK_PlayerManager>());
    StartRoutine(LoadStats());
}

// Waits one physics step before it registers the car. OnRaceStarted is raised even without a car,
// but raceStarted then stays false, so OnFrame neither counts down nor ranks.
Routine ZK_GameplayManager::StartRace() {
    Log::Info("Race Started");
    co_await NextPhysicsStep{};
    OnRaceStarted.Raise();
    if (currentPlayerCar) {
        VKTA::RegisterPlayerVehicle(*currentPlayerCar, true, true);
        raceStarted = true;
    }
}

// The car may be removed during either wait, so it is checked again after each one.
Routine ZK_GameplayManager::LoadStats() {
    co_await NextPhysicsStep{};
    if (currentPlayerCar) {
        VKTA_Customization::LoadStats(currentPlayerCar);
    }
    co_await NextPhysicsStep{};
    if (currentPlayerCar && currentPlayerCar->Lights() != nullptr) {
        currentPlayerCar->Lights()->lowBeamHeadlights = isNight;
    }
}

void ZK_GameplayManager::OnFrame() {
    // Stands before the check of raceStarted, so that removed cars also leave the list before the
    // start and after the finish.
    DropRemovedCars();
    if (!raceStarted) {
        return;
    }
    // A free ride holds the timer at -1. In the other types it runs on below 0, but only CountDown
    // ends the race by it.
    currentTimer = gameType == GameType::FreeRide ? -1.0f : currentTimer - Time::Delta();
    if (gameType == GameType::CountDown && currentTimer <= 0.0f) {
        // Cleared first, so that later frames do not come here again and pay the coins twice.
        raceStarted = false;
        FinishRace();
    }
    Rank();
}

void ZK_GameplayManager::FinishRace() {
    Log::Info("Race Completed");
    // Online the car goes when the player leaves the room, a moment before the scene does.
    if (!currentPlayerCar) {
        return;
    }
    ZK_PlayerManager& player = *currentPlayerCar->Get<ZK_PlayerManager>();
    // Control and scoring stop before the coins are counted, and the coins are paid before the
    // event, so its listeners already find the new balance.
    currentPlayerCar->canControl = false;
    player.canScore = false;
    ZK_API::AddCurrency(player.WholeCoins());
    OnRaceFinished.Raise(player);
}

void ZK_GameplayManager::Pause() {
    Log::Info("Paused");
    paused = !paused;
    // Online, time and sound go on and the race timer keeps running; a pause there only raises the
    // event.
    if (offlineMode) {
        HoldTimeAndSound(paused);
    }
    OnRacePaused.Raise(paused);
}

void ZK_GameplayManager::Restart() {
    Log::Info("Restarting");
    Scenes::Load(Scenes::ActiveIndex());
}

void ZK_GameplayManager::Quit() {
    Log::Info("Quitting");
    // After a lost connection there is no room to leave, and no callback would lead back to the menu.
    if (offlineMode || !Network::LeaveRoom()) {
        Scenes::Load(mainMenuSceneIndex);
    } else {
        // OnLeftRoom now leads to the menu. The flag lets OnDisconnected do so if the connection
        // ends first.
        leaving = true;
    }
}

void ZK_GameplayManager::OnLeftRoom() {
    // The start is the room's to give again, and another room's players know nothing of it.
    Network::SetPlayerProperties({{std::string(startSpotKey), 0}});
    Network::LoadLevel(mainMenuSceneIndex);
}

void ZK_GameplayManager::OnLeftLobby() {
    Network::LoadLevel(mainMenuSceneIndex);
}

// A server that never lets go of the room ends the connection, and no left-room callback will come.
void ZK_GameplayManager::OnDisconnected(DisconnectCause /*cause*/) {
    if (leaving) {
        Scenes::Load(mainMenuSceneIndex);
    }
}

void ZK_GameplayManager::NetworkPlayerSpawned(int viewID) {
    const NetworkView* view = NetworkView::Find(viewID);
    ZK_PlayerManager* player = view != nullptr ? view->Get<ZK_PlayerManager>() : nullptr;
    // An id that is already known is not inserted again, so a repeated call adds no second row. An
    // id without a player here is ignored.
    if (player != nullptr && allNetworkPlayers.try_emplace(viewID, player).second) {
        allNetworkPlayersInOrder.push_back({player, player->SubTotalPoints()});
    }
}

// A player who starts afresh takes their car away and brings another, and one who does so in a flood would
// otherwise leave a row for every car.
void ZK_GameplayManager::DropRemovedCars() {
    for (auto entry = allNetworkPlayers.begin(); entry != allNetworkPlayers.end();) {
        if (!IsReplaced(entry->first)) {
            ++entry;
            continue;
        }
        // The car is gone, but its reference still gives the id it had. Rows are matched by that
        // id because several of them may refer to removed cars at once.
        const auto car = entry->second.Id();
        std::erase_if(allNetworkPlayersInOrder,
                      [car](const Standing& standing) { return standing.player.Id() == car; });
        entry = allNetworkPlayers.erase(entry);
    }
}

// The ids of one player's cars lie together and rise with each new car. A lost connection takes every other
// player with it, so their last cars stay.
bool ZK_GameplayManager::IsReplaced(int viewID) const {
    // A car that still exists is never replaced. A removed one counts as replaced when its owner
    // has a later car here or is still in the room, even without a new car. Otherwise its row
    // stays, with the points last seen.
    if (allNetworkPlayers.at(viewID)) {
        return false;
    }
    const int owner = net::ViewIds::OwnerOf(viewID);
    // The next higher id is enough to look at. If ids 1001 and 1002 are one player's and 2001
    // another's, then 1001 finds a later car of its owner, while 1002 finds only the other
    // player's.
    const auto later = allNetworkPlayers.upper_bound(viewID);
    const bool hasLaterCar = later != allNetworkPlayers.end() && net::ViewIds::OwnerOf(later->first) == owner;
    return hasLaterCar || Network::FindPlayer(owner) != nullptr;
}

// Negative when p1 is ahead, so that higher points come first: 30 against 10 gives 0 - 1 = -1.
// Equal points give 0.
int ZK_GameplayManager::SortByTotalPoints(const Standing& p1, const Standing& p2) {
    return static_cast<int>(p2.points > p1.points) - static_cast<int>(p2.points < p1.points);
}

// The place counts from 0 for the leader and is as fresh as the last call of Rank. A player
// without a row gives -1.
int ZK_GameplayManager::RankOf(const ZK_PlayerManager& player) const {
    for (int rank = 0; rank < Count(allNetworkPlayersInOrder); ++rank) {
        if (allNetworkPlayersInOrder[rank].player == &player) {
            return rank;
        }
    }
    return -1;
}

// Rows whose car is gone keep their last points and still take part. The sort is stable, so
// players with equal points do not change places from frame to frame.
void ZK_GameplayManager::Rank() {
    for (Standing& standing : allNetworkPlayersInOrder) {
        if (standing.player) {
            standing.points = standing.player->SubTotalPoints();
        }
    }
    const auto isAhead = [](const Standing& a, const Standing& b) { return SortByTotalPoints(a, b) < 0; };
    if (!std::ranges::is_sorted(allNetworkPlayersInOrder, isAhead)) {
        std::ranges::stable_sort(allNetworkPlayersInOrder, isAhead);
    }
}

}  // namespace driftline
