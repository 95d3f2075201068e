#pragma once

#include "engine/net/client/level_sync.h"
#include "engine/net/client/network.h"
#include "engine/net/client/replication.h"
#include "engine/net/client/room_state.h"

namespace driftline::net {

class Connection;
class ServiceFinder;

/// The client behind Network: its connection, its way through lobby and room, and the listeners' callbacks.
class Session {
public:
    Session();
    ~Session();

    static Session& Current();

    bool Connect();
    /// The listeners hear of it at the start of a frame, never from inside a request.
    void Close(DisconnectCause cause);
    ClientState State() const;
    bool IsReady() const { return link == Link::Ready; }
    double ServerTime() const;

    bool JoinLobby();
    bool LeaveLobby();
    bool Enter(EnterRoom request);
    bool LeaveRoom(bool becomeInactive);
    bool Change(const ChangeRoom& change);
    bool SetLocalProfile(const SetProfile& profile);

    /// Refuses, with an error line, what the server would drop the client for.
    bool Send(const Request& request, Delivery delivery = Delivery::Reliable);
    void Receive(const Notice& notice);

    std::string region;
    int playerCount = 0;
    int roomCount = 0;
    std::map<std::string, RoomInfo> listedRooms;
    RoomState room;
    LevelSync levels{*this};
    Replication replication{*this};

private:
    enum class Link { Offline, Connecting, Ready };
    enum class LobbyPhase { Outside, Entering, Inside };

    void ReceiveFrame();
    void SendFrame();
    void TakeNotices();
    bool HoldsNotices() const;
    /// What the server has yet to answer, in words for the log; empty when nothing.
    std::string_view AwaitedAnswer() const;

    void Handle(const Welcome& welcome);
    void Handle(const Pong& /*pong*/) {}
    void Handle(const LobbyEntered& entered);
    void Handle(const LobbyExited& exited);
    void Handle(const RoomList& list);
    void Handle(const RoomEntered& entered);
    void Handle(const RoomRefused& refusal);
    void Handle(const RoomExited& exited);

    void HandleInRoom(const RoomChanged& change);
    void HandleInRoom(const PlayerEntered& entered);
    void HandleInRoom(const PlayerChanged& change);
    void HandleInRoom(const PlayerLeft& left);
    void HandleInRoom(const Relayed<SetLevel>& request) { levels.Follow(request.message.level); }
    template <class Message>
    void HandleInRoom(const Relayed<Message>& relayed) {
        replication.Receive(relayed);
    }

    void AnnounceMasterUnless(int previousMaster);
    void ForgetRoom();

    std::unique_ptr<ServiceFinder> finder;
    std::unique_ptr<Connection> connection;
    Link link = Link::Offline;
    LobbyPhase lobby = LobbyPhase::Outside;
    EnterRoom::Mode entryMode = EnterRoom::Mode::Join;
    std::optional<DisconnectCause> untoldEnding;
    double earliestDial = 0.0;
    double answerDeadline = 0.0;
};

}  // namespace driftline::net
