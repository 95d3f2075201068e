#pragma once

#include "engine/net/protocol/room_history.h"
#include "engine/net/server/outlet.h"

namespace driftline::net {

/// One room on the server: who is in it, who may do what, and the relay between them.
class HostedRoom {
public:
    HostedRoom(Outlet& outlet, std::string name, RoomOptions options);

    const std::string& Name() const { return name; }
    bool IsVisible() const { return options.isVisible; }
    bool IsEmpty() const { return members.empty(); }
    int MemberCount() const { return Count(members); }
    std::size_t HistoryBytes() const { return history.Bytes(); }
    /// As the lobby shows it: the listed properties in the order of their keys, as many as fit.
    RoomInfo Listing() const;
    PeerId Master() const { return members.empty() ? 0 : members.front().peer; }
    /// Why one more player cannot come in.
    std::optional<JoinFailure> Obstacle() const;

    void Admit(PeerId peer, const SetProfile& profile);
    void Remove(PeerId peer, bool becomeInactive);
    void UpdateProfile(PeerId peer, const SetProfile& profile);

    /// Who asks, when and how.
    struct Origin {
        PeerId peer = 0;
        double time = 0.0;
        Delivery delivery = Delivery::Reliable;
    };

    // These throw Violation.
    void Handle(const Origin& origin, const ChangeRoom& change);
    void Handle(const Origin& origin, const SetLevel& request);
    void Handle(const Origin& origin, const SpawnObject& spawn);
    void Handle(const Origin& origin, const DestroyObject& destroy);
    void Handle(const Origin& origin, const Call& call);
    void Handle(const Origin& origin, const StateUpdate& update);

private:
    struct Member {
        PeerId peer = 0;
        NetworkPlayer player;
        bool hasBeenMaster = false;
        /// The room may have given the player another, to keep nicknames unique; a profile sent again with
        /// the typed one keeps it.
        std::string typedNickname;
    };

    RoomInfo Info() const;
    Member& MemberOf(PeerId peer);
    int TakeNumber(PeerId peer);
    int FreeNumberAfter(int number) const;
    bool IsNumberTaken(int number) const;
    std::string UniqueNickname(PeerId peer, const std::string& wanted) const;
    bool ActsAsMaster(PeerId peer, std::string_view violation);
    void Broadcast(const Notice& notice, PeerId except = 0, Delivery delivery = Delivery::Reliable);

    template <class Message>
    Relayed<Message> Stamped(const Origin& origin, const Message& message) {
        return {MemberOf(origin.peer).player.number, origin.time, message};
    }

    Outlet& outlet;
    std::string name;
    RoomOptions options;
    std::vector<Member> members;  ///< By number, so the first is the master.
    std::vector<Member> inactive;
    RoomHistory history;
    int lastNumber = 0;
    int level = noLevel;
};

}  // namespace driftline::net
