#pragma once

#include <map>

#include "career/player_manager.h"
#include "engine/net/client/network_listener.h"
#include "engine/scene/find_cached.h"

namespace driftline {

/// Runs the race of a career level, offline or in a room: from the spawn to the banked coins.
class ZK_GameplayManager : public NetworkComponent, public NetworkListener {
public:
    enum class GameType { CountDown = 0, FreeRide = 1 };

    /// A car in the ranking. The last car of a player who has left stays there with its last points; a car
    /// that went while its player stayed, or that its player replaced, leaves it.
    struct Standing {
        Ref<ZK_PlayerManager> player;
        float points = 0.0f;
    };

    static inline Event<ZK_PlayerManager&> OnPlayerSpawned;
    static inline Event<> OnRaceStarted;
    static inline Event<ZK_PlayerManager&> OnRaceFinished;
    static inline Event<bool> OnRacePaused;

    static ZK_GameplayManager* Instance() { return FindCached(instance); }

    Ref<VKTA_CarController> currentPlayerCar;
    int selectedPlayerCarIndex = 0;
    std::vector<Ref<SceneObject>> spawnPoints;
    bool offlineMode = false;
    GameType gameType = GameType::CountDown;
    bool raceStarted = false;
    bool paused = false;
    float targetTime = 100.0f;  ///< Seconds.
    float currentTimer = 0.0f;  ///< Seconds left; -1 in a free ride.
    bool isNight = false;
    std::vector<Standing> allNetworkPlayersInOrder;
    std::map<int, Ref<ZK_PlayerManager>> allNetworkPlayers;  ///< By view id.

    void StartGame();
    void SpawnPlayerOffline();
    void SpawnPlayerOnline();
    /// 0 is the start for playing alone; a room's players take theirs from 1 on.
    Pose SpawnPoseOf(int spot) const;
    void FinishRace();
    /// Pauses or resumes. Time and sound stop only offline.
    void Pause();
    void Restart();
    void Quit();

    void NetworkPlayerSpawned(int viewID);
    /// Negative when the first has more points.
    static int SortByTotalPoints(const Standing& p1, const Standing& p2);
    /// From 0; -1 for a car that was never announced.
    int RankOf(const ZK_PlayerManager& player) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLeftRoom() override;
    void OnLeftLobby() override;
    void OnDisconnected(DisconnectCause cause) override;

    void ReturnToMenu(std::string_view reason);
    void AnnounceSpawn();
    Routine StartRace();
    Routine LoadStats();
    void Rank();
    void DropRemovedCars();
    bool IsReplaced(int viewID) const;

    static inline Ref<ZK_GameplayManager> instance;
    bool leaving = false;  ///< The player has asked for the menu, and waits for the room to let go.
};

}  // namespace driftline
