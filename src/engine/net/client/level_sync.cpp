/*
 * Decides when a level load starts and whether the room hears of it. Requests made while a room is
 * being entered are held back until `EnterRoom`. In a room with level following on, the master's
 * loads are sent to the others, whose own requests give way to the room's level. `OnSceneChanged`
 * closes each load and reports scene changes that did not come through `Request`.
 */
#include "engine/net/client/level_sync.h"

#include "engine/core/log.h"
#include "engine/net/client/session.h"
#include "engine/scene/scenes.h"

namespace driftline::net {

LevelSync::LevelSync(Session& session) : session(session) {
    Scenes::OnActiveSceneChanged.Subscribe(*this, &LevelSync::OnSceneChanged);
}

void LevelSync::Request(int level) {
    if (Scenes::NameOf(level).empty()) {
        Log::Error("There is no scene with index {}.", level);
        return;
    }
    if (session.room.phase == RoomState::Phase::Entering) {
        // Only the latest request is kept.
        awaitingRoom = level;
        return;
    }
    const bool roomDecides =
        followsMaster && session.room.TakesRequests() && roomLevel != noLevel && !Leads();
    if (roomDecides || (level == loading && Scenes::IsLoading())) {
        return;
    }
    Load(level);
    if (Leads()) {
        TellRoom(level);
    }
}

void LevelSync::EnterRoom(int levelOfRoom) {
    roomLevel = levelOfRoom;
    if (levelOfRoom != noLevel && levelOfRoom != Scenes::ActiveIndex()) {
        Follow(levelOfRoom);
        // Set only if `Follow` really began the load. Until the scene changes, `Leads` is then
        // false, even for the master.
        catchingUp = loading == levelOfRoom;
    }
    // Emptied before the call, so the request is made once.
    if (const int level = std::exchange(awaitingRoom, noLevel); level != noLevel) {
        Request(level);
    }
}

void LevelSync::Follow(int levelOfMaster) {
    const bool known = !Scenes::NameOf(levelOfMaster).empty();
    roomLevel = known ? levelOfMaster : noLevel;
    if (!known) {
        Log::Warning("The room is in level {}, which this game does not have.", levelOfMaster);
    } else if (followsMaster && session.room.TakesRequests()) {
        Load(levelOfMaster);
    }
}

void LevelSync::LeaveRoom() {
    roomLevel = noLevel;
    awaitingRoom = noLevel;
    catchingUp = false;
}

bool LevelSync::IsSceneUnready() const {
    return Scenes::IsLoading() || Time::FrameCount() < firstReadyFrame;
}

void LevelSync::Load(int level) {
    loading = level;
    Scenes::Load(level);
}

/// A master who comes back to a room joins its level like anybody else.
bool LevelSync::Leads() const {
    return followsMaster && session.room.TakesRequests() && session.room.IsMaster() && !catchingUp;
}

void LevelSync::TellRoom(int level) {
    roomLevel = level;
    session.Send(SetLevel{level});
}

void LevelSync::OnSceneChanged() {
    loading = noLevel;
    catchingUp = false;
    // The network's stage comes before the first frames, so the next frame is still too early.
    firstReadyFrame = Time::FrameCount() + 2;
    session.replication.NoteSceneChange();
    // Skipped when the room already has this level, which is the case after `Request` or `Follow`
    // loaded it.
    if (Leads() && roomLevel != Scenes::ActiveIndex() && !Scenes::IsLoading()) {
        TellRoom(Scenes::ActiveIndex());
    }
}

}  // namespace driftline::net
