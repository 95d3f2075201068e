#pragma once

#include "engine/core/ref.h"
#include "engine/net/protocol/messages.h"

namespace driftline::net {

class Session;

/// Level loads that wait for a room, and that follow the room's master.
class LevelSync : public Tracked {
public:
    explicit LevelSync(Session& session);

    bool followsMaster = false;

    void Request(int level);
    void EnterRoom(int levelOfRoom);
    void Follow(int levelOfMaster);
    void LeaveRoom();

    /// A scene is loading, or its components have not had their first frame.
    bool IsSceneUnready() const;

private:
    void Load(int level);
    bool Leads() const;
    void TellRoom(int level);
    void OnSceneChanged();

    Session& session;
    int roomLevel = noLevel;
    int awaitingRoom = noLevel;
    int loading = noLevel;
    bool catchingUp = false;  ///< On the way to the level that the room was in on entering.
    std::int64_t firstReadyFrame = 0;
};

}  // namespace driftline::net
