/*
 * Drives the client through two hooks a frame: one dials, exchanges packets and handles notices,
 * the other sends the streams. Each notice passes through Receive to a Handle or HandleInRoom
 * overload, which updates the link, lobby and room phases before the listeners are told. Requests
 * go the other way through Send, which refuses them until the server's Welcome has made the link
 * Ready. Close drops the connection at once but only notes the cause, which ReceiveFrame announces
 * later.
 */
#include "engine/net/client/session.h"

#include "engine/core/log.h"
#include "engine/net/client/connection.h"
#include "engine/net/client/network_listener.h"
#include "engine/net/client/service_finder.h"
#include "engine/net/client/service_settings.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"

namespace driftline::net {
namespace {

using Phase = RoomState::Phase;

/// Keeps a caller that asks to connect in every frame from hammering a server that turns it away.
constexpr double secondsBetweenAttempts = 1.0;
// Tested once a whole list has been merged: 4096 rooms are kept, 4097 end the connection.
constexpr std::size_t mostListedRooms = 4096;
/// A server that answers honestly under load does so within a second or two; one that has said nothing for
/// this long about entering or leaving a room or the lobby is given up on, or the player would wait for it
/// for ever.
constexpr double secondsToAnswer = 10.0;
/// What one frame takes of the notices that have come, so that a server that sends faster than the game takes
/// cannot hold a frame up, nor the objects that the frame would free at its end. The rest waits in the
/// connection, which bounds it. Building an object costs as much as many plain notices.
constexpr int noticeBudgetPerFrame = 256;
// With a budget of 256, sixteen spawns fill a frame. The last notice may overshoot: with 1 left, a
// spawn is still taken and leaves -15.
constexpr int costOfBuilding = 16;

int CostOf(const Notice& notice) {
    return std::holds_alternative<Relayed<SpawnObject>>(notice) ? costOfBuilding : 1;
}

template <class... Parameters, class... Arguments>
void Announce(void (NetworkListener::*callback)(Parameters...), const Arguments&... arguments) {
    // The list is complete before the first callback runs, and liveness is tested just before each
    // call, because an earlier callback may have ended a later listener.
    for (const Ref<NetworkListener>& listener : ToRefs(FindComponents<NetworkListener>())) {
        auto* component = dynamic_cast<Component*>(listener.Get());
        if (component != nullptr && component->IsLive()) {
            component->Guarded([&] { (*listener.*callback)(arguments...); });
        }
    }
}

}  // namespace

Session::Session() : finder(std::make_unique<ServiceFinder>()) {
    World::Current().AddHook(Stage::Network, [this] { ReceiveFrame(); });
    World::Current().AddHook(Stage::Streams, [this] { SendFrame(); });
}

Session::~Session() = default;

Session& Session::Current() {
    return PerRun<Session>();
}

bool Session::Connect() {
    // Connecting is only a wish here. ReceiveFrame dials once earliestDial has passed.
    if (link != Link::Offline) {
        return false;
    }
    link = Link::Connecting;
    return true;
}

void Session::Close(DisconnectCause cause) {
    // A second Close changes nothing, so the first cause is the one announced.
    if (link == Link::Offline) {
        return;
    }
    // The link goes Offline before ForgetRoom, so anything that the clean-up calls finds Send
    // refusing.
    link = Link::Offline;
    lobby = LobbyPhase::Outside;
    connection.reset();
    untoldEnding = cause;
    // A player who closed the connection may dial again at once; other endings wait out the pause.
    if (cause != DisconnectCause::ClosedByPlayer) {
        earliestDial = Time::PreciseUnscaledNow() + secondsBetweenAttempts;
    }
    ForgetRoom();
}

ClientState Session::State() const {
    // The link outranks the room and the room outranks the lobby, so the lobby phase shows only
    // outside a room.
    if (link != Link::Ready) {
        return link == Link::Offline ? ClientState::Disconnected : ClientState::Connecting;
    }
    switch (room.phase) {
        case Phase::Entering: return ClientState::JoiningRoom;
        case Phase::Inside: return ClientState::InRoom;
        case Phase::Leaving: return ClientState::LeavingRoom;
        case Phase::Outside: break;
    }
    if (lobby == LobbyPhase::Outside) {
        return ClientState::Connected;
    }
    return lobby == LobbyPhase::Entering ? ClientState::JoiningLobby : ClientState::InLobby;
}

double Session::ServerTime() const {
    return connection && IsReady() ? connection->ServerTime() : 0.0;
}

bool Session::JoinLobby() {
    if (State() != ClientState::Connected) {
        return false;
    }
    lobby = LobbyPhase::Entering;
    // Lobby and room share this one deadline. A later request to enter a room overwrites it, and
    // AwaitedAnswer then names the room.
    answerDeadline = Time::PreciseUnscaledNow() + secondsToAnswer;
    return Send(EnterLobby{});
}

bool Session::LeaveLobby() {
    if (lobby == LobbyPhase::Outside || room.phase != Phase::Outside) {
        return false;
    }
    // Leaves without waiting for an answer. A LobbyEntered that was still on its way is then
    // ignored, since the phase is no longer Entering.
    lobby = LobbyPhase::Outside;
    return Send(ExitLobby{});
}

bool Session::Enter(EnterRoom request) {
    request.name = CleanText(request.name, NetLimits::roomNameLength);
    // Sent before the phase changes, so a request that Send refuses leaves the session outside and
    // free to ask again.
    if (room.phase != Phase::Outside || !Send(request)) {
        return false;
    }
    room.phase = Phase::Entering;
    entryMode = request.mode;
    answerDeadline = Time::PreciseUnscaledNow() + secondsToAnswer;
    return true;
}

bool Session::LeaveRoom(bool becomeInactive) {
    if (!room.TakesRequests()) {
        return false;
    }
    // While Leaving, the room still counts as occupied: its notices are handled, but new requests
    // are turned down.
    room.phase = Phase::Leaving;
    answerDeadline = Time::PreciseUnscaledNow() + secondsToAnswer;
    return Send(ExitRoom{becomeInactive});
}

bool Session::Change(const ChangeRoom& change) {
    // Measures the properties as they would be after the change, because a small change can push a
    // nearly full room over the limit.
    const bool fits = FitsLimits(Merged(room.Info().properties, change.properties));
    return room.TakesRequests() && room.IsMaster() && fits && Send(change);
}

bool Session::SetLocalProfile(const SetProfile& profile) {
    if (!DecodeRequest(Encode(profile))) {
        return false;
    }
    room.SetLocalProfile(profile);
    // The result is ignored on purpose: before the link is Ready this sends nothing, and the
    // stored profile goes out when Welcome arrives.
    Send(profile);
    return true;
}

bool Session::Send(const Request& request, Delivery delivery) {
    if (!IsReady()) {
        return false;
    }
    // Encode checks nothing, so the bytes are decoded again here to apply the limits that
    // DecodeRequest enforces.
    const Bytes bytes = Encode(request);
    if (!DecodeRequest(bytes)) {
        Log::Error("A network message is too long, or its text is not UTF-8.");
        return false;
    }
    if (connection) {
        connection->Send(bytes, delivery);
    }
    return true;
}

void Session::ReceiveFrame() {
    if (link == Link::Connecting && !connection && Time::PreciseUnscaledNow() >= earliestDial) {
        connection = std::make_unique<Connection>(finder->Choose());
    }
    if (connection) {
        if (StoredServiceSettings().waitForAnswers) {
            connection->AwaitAnswers();
        }
        connection->Exchange();
    }
    finder->LogReports();
    // If a listener closed and reconnected before the old ending was told, the new connection's
    // notices wait, so that OnDisconnected comes before OnConnectedToMaster.
    if (!untoldEnding) {
        TakeNotices();
    }
    if (const std::string_view awaited = AwaitedAnswer();
        !awaited.empty() && Time::PreciseUnscaledNow() > answerDeadline) {
        Log::Warning("The server did not answer the request to {}.", awaited);
        Close(DisconnectCause::ConnectionLost);
    }
    // Emptied before the callbacks run, so an ending that a listener causes from inside
    // OnDisconnected is kept for the next frame.
    if (const std::optional<DisconnectCause> cause = std::exchange(untoldEnding, std::nullopt)) {
        Announce(&NetworkListener::OnDisconnected, *cause);
    }
}

void Session::TakeNotices() {
    if (!HoldsNotices()) {
        replication.RestoreAfterSceneChange();
    }
    int budget = noticeBudgetPerFrame;
    // The conditions are tested again for each notice, as handling one may drop the connection or
    // start a scene change. The notice itself is a local value and outlives the connection.
    while (connection && !HoldsNotices() && budget > 0) {
        if (const std::optional<Notice> notice = connection->TakeNotice()) {
            budget -= CostOf(*notice);
            Receive(*notice);
            continue;
        }
        // Reached only when no notice is left, so what came before the ending is still handled.
        const std::optional<DisconnectCause> ending = connection->Ending();
        if (!IsReady() && ending == DisconnectCause::ServerUnreachable && finder->FallBack()) {
            // The link stays Connecting, so the next ReceiveFrame dials again and Choose returns
            // the built-in server.
            connection.reset();
        } else if (ending) {
            Close(*ending);
        }
        return;
    }
}

std::string_view Session::AwaitedAnswer() const {
    if (!IsReady()) {
        return {};
    }
    switch (room.phase) {
        case Phase::Entering: return "enter a room";
        case Phase::Leaving: return "leave the room";
        case Phase::Inside: return {};
        case Phase::Outside: break;
    }
    return lobby == LobbyPhase::Entering ? "enter the lobby" : "";
}

bool Session::HoldsNotices() const {
    return room.IsOccupied() && levels.IsSceneUnready();
}

void Session::SendFrame() {
    // Written before the exchange, so the streams leave in this frame.
    replication.SendStreamsIfDue();
    if (connection) {
        connection->Exchange();
    }
}

void Session::Receive(const Notice& notice) {
    const auto handle = [this](const auto& message) {
        // Types with a Handle overload are taken in any phase. The rest concern a room and are
        // dropped outside one.
        if constexpr (requires { this->Handle(message); }) {
            Handle(message);
        } else if (room.IsOccupied()) {
            HandleInRoom(message);
        }
    };
    std::visit(handle, notice);
}

void Session::Handle(const Welcome& welcome) {
    if (link != Link::Connecting) {
        Close(DisconnectCause::InvalidData);
        return;
    }
    // Ready must come first or Send would refuse the profile. The profile goes before the
    // callbacks, ahead of any request that they make.
    link = Link::Ready;
    region = CleanText(welcome.region, NetLimits::roomNameLength);
    Send(SetProfile{room.Local().nickname, room.Local().properties});
    Announce(&NetworkListener::OnConnectedToMaster);
}

void Session::Handle(const LobbyEntered& /*entered*/) {
    if (lobby == LobbyPhase::Entering) {
        lobby = LobbyPhase::Inside;
        Announce(&NetworkListener::OnJoinedLobby);
    }
}

void Session::Handle(const LobbyExited& /*exited*/) {
    Announce(&NetworkListener::OnLeftLobby);
}

void Session::Handle(const RoomList& list) {
    playerCount = list.playerCount;
    roomCount = list.roomCount;
    std::vector<RoomInfo> changes;
    if (list.startsAfresh) {
        // A fresh list replaces the old one, and rooms missing from it are reported as removed.
        // Holding A and B, a fresh list of B and C announces A as removed, then B and C.
        for (const auto& [name, stale] : std::exchange(listedRooms, {})) {
            if (std::ranges::count(list.rooms, name, &RoomInfo::name) == 0) {
                changes.push_back({.name = name, .removedFromList = true});
            }
        }
    }
    for (const RoomInfo& listing : list.rooms) {
        changes.push_back(listing);
        if (listing.removedFromList) {
            listedRooms.erase(listing.name);
        } else {
            listedRooms[listing.name] = listing;
        }
    }
    if (listedRooms.size() > mostListedRooms) {
        listedRooms.clear();
        Close(DisconnectCause::InvalidData);
    } else if (list.startsAfresh || !changes.empty()) {
        Announce(&NetworkListener::OnRoomListUpdate, changes);
    }
}

void Session::Handle(const RoomEntered& entered) {
    if (!room.Enter(entered)) {
        Close(DisconnectCause::InvalidData);
        return;
    }
    lobby = LobbyPhase::Outside;
    levels.EnterRoom(entered.level);
    if (entered.created) {
        Announce(&NetworkListener::OnCreatedRoom);
    }
    // OnCreatedRoom may have closed the session. If it asked to leave instead, the room is still
    // occupied and OnJoinedRoom is told before OnLeftRoom.
    if (room.IsOccupied()) {
        Announce(&NetworkListener::OnJoinedRoom);
    }
}

void Session::Handle(const RoomRefused& refusal) {
    if (room.phase != Phase::Entering) {
        Close(DisconnectCause::InvalidData);
        return;
    }
    // Forgotten before the callbacks, so a listener can try another room from inside one.
    ForgetRoom();
    switch (entryMode) {
        case EnterRoom::Mode::Create: Announce(&NetworkListener::OnCreateRoomFailed, refusal.failure); break;
        case EnterRoom::Mode::JoinRandom:
            Announce(&NetworkListener::OnJoinRandomFailed, refusal.failure);
            break;
        case EnterRoom::Mode::Join:
        case EnterRoom::Mode::JoinOrCreate:
            Announce(&NetworkListener::OnJoinRoomFailed, refusal.failure);
            break;
    }
}

void Session::Handle(const RoomExited& /*exited*/) {
    if (room.phase != Phase::Leaving) {
        Close(DisconnectCause::InvalidData);
        return;
    }
    ForgetRoom();
    Announce(&NetworkListener::OnLeftRoom);
    // OnLeftRoom may already have entered another room or closed the session; then this callback
    // would be untrue.
    if (State() == ClientState::Connected) {
        Announce(&NetworkListener::OnConnectedToMaster);
    }
}

void Session::HandleInRoom(const RoomChanged& change) {
    room.SetInfo(change.room);
    Announce(&NetworkListener::OnRoomPropertiesUpdate);
}

void Session::HandleInRoom(const PlayerEntered& entered) {
    const int previousMaster = room.MasterNumber();
    if (room.Add(entered.player)) {
        // Passes a copy, since a listener may close the session and so empty the list that Find
        // points into.
        Announce(&NetworkListener::OnPlayerEnteredRoom, NetworkPlayer(*room.Find(entered.player.number)));
        AnnounceMasterUnless(previousMaster);
    }
}

void Session::HandleInRoom(const PlayerChanged& change) {
    if (room.Update(change.player)) {
        Announce(&NetworkListener::OnPlayerPropertiesUpdate, NetworkPlayer(*room.Find(change.player.number)));
    }
}

void Session::HandleInRoom(const PlayerLeft& left) {
    const int previousMaster = room.MasterNumber();
    if (std::optional<NetworkPlayer> gone = room.Remove(left.number)) {
        gone->isInactive = left.isInactive;
        // The player's objects are gone before listeners hear of the departure.
        replication.RemoveObjectsOf(left.number);
        Announce(&NetworkListener::OnPlayerLeftRoom, *gone);
        AnnounceMasterUnless(previousMaster);
    }
}

void Session::AnnounceMasterUnless(int previousMaster) {
    // The callback before this may have emptied the room, and front() needs a player.
    if (room.IsOccupied() && room.MasterNumber() != previousMaster) {
        Announce(&NetworkListener::OnMasterSwitched, NetworkPlayer(room.Players().front()));
    }
}

void Session::ForgetRoom() {
    // No request may go out from the callbacks of the copies that are removed here.
    room.phase = room.IsOccupied() ? Phase::Leaving : Phase::Outside;
    replication.LeaveRoom();
    levels.LeaveRoom();
    room.Clear();
}

}  // namespace driftline::net
