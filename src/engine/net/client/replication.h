#pragma once

#include "engine/net/client/network_view.h"
#include "engine/net/protocol/room_history.h"

namespace driftline::net {

class Session;

/// The views of a run, and the objects, calls and streams that they share with a room.
class Replication {
public:
    explicit Replication(Session& session) : session(session) {}

    int sendRate = 30;
    int serializationRate = 10;

    NetworkView* Find(int viewId) const;
    /// The number of the player who owns the view; the local player's out of a room.
    int OwnerOf(const NetworkView& view) const;
    /// Gives a view that was not spawned its id as one of the scene's.
    void Enrol(NetworkView& view);
    void Withdraw(const NetworkView& view);

    SceneObject* Spawn(std::string_view templatePath, const Pose& pose);
    void SendCall(NetworkView& view, std::string_view name, const NetValues& arguments, bool buffered);
    void SendStreamsIfDue();

    void Receive(const Relayed<SpawnObject>& spawn);
    void Receive(const Relayed<DestroyObject>& destroy);
    void Receive(const Relayed<Call>& call);
    void Receive(const Relayed<StateUpdate>& update);

    void RemoveObjectsOf(int player);
    void LeaveRoom();
    void NoteSceneChange();
    /// Brings back the copies that went with the old scene, and repeats the buffered calls to the new views.
    void RestoreAfterSceneChange();

private:
    bool IsShared(const NetworkView& view) const;
    bool IsOtherPlayer(int number) const;
    int NextObjectId();
    SceneObject* Build(const SpawnObject& spawn);
    void BuildCopy(const SpawnObject& spawn);
    void RemoveCopy(int rootViewId);
    void ForgetViewsOf(int rootViewId);
    void Restore(const Notice& notice, std::int64_t changedInFrame);

    Session& session;
    std::map<int, Ref<NetworkView>> views;
    RoomHistory history;
    int lastObjectNumber = 0;
    double nextStreamAt = 0.0;
    std::optional<std::int64_t> sceneChangedInFrame;
};

}  // namespace driftline::net
