#pragma once

#include <unordered_map>

#include "engine/core/random.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/server/lobby.h"
#include "engine/net/server/prices.h"
#include "engine/net/server/refusal_log.h"

namespace driftline::net {

/// The rules of the multiplayer service, with no socket and no clock of its own. It trusts no peer.
class Service {
public:
    Service(Outlet& outlet, std::string region, int capacity = ServerBounds::players);

    int PlayerCount() const { return Count(guests); }
    bool IsGuest(PeerId peer) const { return guests.contains(peer); }
    /// Of a guest's burst of requests, in bytes; 0 for one that is not a guest.
    double SpentOfRequests(PeerId peer) const;
    /// In the lobby or a room.
    bool IsPlaced(PeerId peer) const;
    /// Of every room's objects and buffered calls, as they are counted against their senders.
    std::size_t HistoryBytes() const;
    using Work = LobbyWork;
    const Work& WorkDone() const { return lobby.Work(); }

    /// Seconds since the server started.
    void SetTime(double seconds) { now = seconds; }
    void Connect(PeerId peer, std::uint32_t version, std::string_view address);
    /// Of connections that were refused before they were made, `times` from one address.
    void NoteRefused(std::string_view address, DisconnectCause cause, int times);
    void Receive(PeerId peer, ByteView bytes, Delivery delivery);
    void Disconnect(PeerId peer, DisconnectCause cause);
    /// Drops a guest for a reason that goes to the log.
    void Dismiss(PeerId peer, std::string_view reason);
    /// After each batch of the above.
    void Publish();
    void ShutDown();

private:
    /// Passes everything on, and counts what is sent, so that it can be charged to whoever asked for it.
    class Meter final : public Outlet {
    public:
        explicit Meter(Outlet& outlet) : outlet(outlet) {}

        void Send(PeerId peer, ByteView bytes, Delivery delivery) override;
        void Close(PeerId peer, DisconnectCause cause) override { outlet.Close(peer, cause); }
        void Report(const std::string& line) override { outlet.Report(line); }
        /// Of what was sent since the last time, which starts the count again.
        double TakeCost();

    private:
        Outlet& outlet;
        double bytes = 0.0;
        std::size_t packets = 0;
    };

    struct Guest {
        PeerId peer = 0;
        std::string address;
        SetProfile profile;
        HostedRoom* room = nullptr;
        Allowance requests{ServerBounds::requestsPerSecond, ServerBounds::requestBurst};
        Allowance streams{ServerBounds::streamsPerSecond, ServerBounds::streamBurst};
        Allowance lobbyNews{ServerBounds::lobbyNewsPerSecond, ServerBounds::lobbyNewsBurst};
    };

    void Dispatch(Guest& guest, ByteView bytes, Delivery delivery);
    void Charge(Guest& guest, double cost);
    void Handle(Guest& guest, const Ping& ping);
    void Handle(Guest& guest, const SetProfile& profile);
    void Handle(Guest& guest, const EnterLobby& request);
    void Handle(Guest& guest, const ExitLobby& request);
    void Handle(Guest& guest, const EnterRoom& request);
    void Handle(Guest& guest, const ExitRoom& request);
    void Handle(Guest& guest, const ChangeRoom& change);

    void Create(Guest& guest, std::string name, const RoomOptions& options);
    void Join(Guest& guest, HostedRoom& room);
    void JoinRandom(Guest& guest, std::string_view kind);
    void Admit(Guest& guest, HostedRoom& room);
    void Refuse(const Guest& guest, JoinFailure failure);
    void Leave(Guest& guest, bool becomeInactive);
    void Forget(Guest& guest);
    /// `kind` is what the line says without saying who.
    void Report(const Guest& guest, std::string_view what, std::string_view kind);
    void ReportRefusal(const Guest& guest, const std::string& what);
    bool PayForNews(PeerId payer, std::string_view room, double cost);
    void GiveBackMemory(std::size_t freedHistoryBytes);

    Outlet& outlet;
    Meter meter{outlet};
    std::string region;
    int capacity;
    std::unordered_map<PeerId, Guest> guests;
    HostedRooms rooms;
    Lobby lobby{outlet, rooms};
    RefusalLog refusals{outlet};
    RandomSource chance{1};
    std::uint64_t unnamedRooms = 0;
    double now = 0.0;
    std::size_t freedSinceTrim = 0;
};

}  // namespace driftline::net
