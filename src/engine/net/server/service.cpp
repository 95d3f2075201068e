/*
 * Takes the requests of connected peers, charges for them and carries them out on the lobby and
 * the rooms. Receive finds the guest, and Dispatch decodes, prices and pays for the message before
 * it goes to a Handle overload here or to the guest's room. A Violation thrown on the way ends in
 * Dismiss, which closes the connection and forgets the guest. Budgets and log periods run on
 * `now`, so the time must be set before events are passed in. Guests point into `rooms`, so a room
 * may go only after its last guest has let go of it.
 */
#include "engine/net/server/service.h"

#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/room_kind.h"
#include "engine/net/server/prices.h"

namespace driftline::net {
namespace {

/// How many copies of a request the server sends on: a relayed request is paid for each of its receivers.
int CopiesOf(const Request& request, const HostedRoom* room) {
    if (room == nullptr) {
        return 1;
    }
    const bool reachesSender = std::holds_alternative<Call>(request) ||
                               std::holds_alternative<ChangeRoom>(request) ||
                               std::holds_alternative<SetProfile>(request);
    // In a room of 4, a Call counts 4 copies and a StateUpdate 3. A sender alone in a room gives
    // 0, which RequestCost raises to one.
    return reachesSender ? room->MemberCount() : room->MemberCount() - 1;
}

double CostOf(const Request& request, ByteView bytes, const HostedRoom* room) {
    if (std::holds_alternative<Ping>(request)) {
        return Prices::PingCost(bytes.size());
    }
    if (std::holds_alternative<EnterRoom>(request)) {
        // The answer is not known yet, so it is priced at nothing here and charged by Dispatch
        // once it is sent. A request of 100 bytes pays 100 + 4096 = 4196 up front.
        return Prices::EntryCost(bytes.size(), 0.0, 0);
    }
    if (std::holds_alternative<EnterLobby>(request) || std::holds_alternative<ChangeRoom>(request)) {
        // What these bring about is charged later: the lobby's answer in its handler, a room
        // change from the meter in Dispatch.
        return static_cast<double>(bytes.size());
    }
    return Prices::RequestCost(bytes.size(), CopiesOf(request, room));
}

double CostOf(const std::vector<Bytes>& notices) {
    double cost = 0.0;
    for (const Bytes& notice : notices) {
        // Two notices of 100 and 200 bytes cost 300 + 2 * 128 = 556.
        cost += Prices::SentCost(static_cast<double>(notice.size()), 1);
    }
    return cost;
}

/// The address without its port: one machine's connections come from many ports.
std::string_view HostOf(std::string_view address) {
    // Cuts at the last colon, so earlier ones stay. Without a colon, rfind gives npos and the
    // whole text is kept.
    return address.substr(0, address.rfind(':'));
}

/// Their answers are not in proportion to their own bytes, so they also pay for every packet that they cause.
bool PaysWhatItSends(const Request& request) {
    return std::holds_alternative<EnterRoom>(request) || std::holds_alternative<ChangeRoom>(request);
}

HostedRoom& Required(HostedRoom* room) {
    Demand(room != nullptr, "spoke to a room without being in one");
    return *room;
}

}  // namespace

Service::Service(Outlet& outlet, std::string region, int capacity)
    : outlet(outlet), region(std::move(region)), capacity(capacity) {}

std::size_t Service::HistoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, room] : rooms) {
        bytes += room.HistoryBytes();
    }
    return bytes;
}

void Service::Connect(PeerId peer, std::uint32_t version, std::string_view address) {
    // The version is looked at first, so an outdated client learns that even when the server is
    // full. A refused peer never becomes a guest, and Receive ignores whatever else it sends.
    if (version != protocolVersion || Count(guests) >= capacity) {
        const auto cause =
            version != protocolVersion ? DisconnectCause::VersionMismatch : DisconnectCause::ServerFull;
        NoteRefused(address, cause, 1);
        outlet.Close(peer, cause);
        return;
    }
    Guest& guest = guests[peer];
    guest.peer = peer;
    guest.address = address;
    lobby.NotePlayerCount(Count(guests));
    refusals.Note(fmt::format("#{} connected from {}", peer, address), "a player connected", now);
    outlet.Tell(peer, Welcome{region, now});
}

void Service::NoteRefused(std::string_view address, DisconnectCause cause, int times) {
    // The kind leaves out the port, so that repeated attempts from one host fall into one tally.
    refusals.Note(fmt::format("refused {}: {}", address, NameOf(cause)),
                  fmt::format("refused a connection from {}: {}", HostOf(address), NameOf(cause)), now,
                  times);
}

void Service::Receive(PeerId peer, ByteView bytes, Delivery delivery) {
    const auto found = guests.find(peer);
    if (found == guests.end()) {
        return;
    }
    try {
        Dispatch(found->second, bytes, delivery);
    } catch (const Violation& violation) {
        // The reason is only a view, so Demand must be given text that outlives the throw, as
        // literals do. Dismiss erases the guest, so `found` must not be used after it.
        Dismiss(peer, violation.reason);
    }
}

bool Service::IsPlaced(PeerId peer) const {
    const auto found = guests.find(peer);
    return found != guests.end() && (found->second.room != nullptr || lobby.Has(peer));
}

double Service::SpentOfRequests(PeerId peer) const {
    const auto found = guests.find(peer);
    return found != guests.end() ? found->second.requests.Spent(now) : 0.0;
}

void Service::Dismiss(PeerId peer, std::string_view reason) {
    if (const auto found = guests.find(peer); found != guests.end()) {
        // Reported first, because Forget destroys the guest that the line names. A second call for
        // the same peer finds nobody and does nothing.
        ReportRefusal(found->second, fmt::format("was dropped: {}", reason));
        outlet.Close(peer, DisconnectCause::DroppedByServer);
        Forget(found->second);
    }
}

void Service::Disconnect(PeerId peer, DisconnectCause cause) {
    if (const auto found = guests.find(peer); found != guests.end()) {
        // Dismiss has already forgotten those whom the service itself drops, so a guest still
        // found here was dropped by the transport.
        if (cause == DisconnectCause::DroppedByServer) {
            ReportRefusal(found->second, "was dropped: let packets pile up");
        } else {
            const std::string what = fmt::format("disconnected: {}", NameOf(cause));
            Report(found->second, what, fmt::format("a player {}", what));
        }
        Forget(found->second);
    }
}

void Service::Publish() {
    lobby.Publish(now, [this](PeerId payer, std::string_view room, double cost) {
        return PayForNews(payer, room, cost);
    });
    refusals.Flush(now);
}

void Service::ShutDown() {
    for (const auto& [peer, guest] : guests) {
        outlet.Close(peer, DisconnectCause::ServerShutDown);
        lobby.Remove(peer);
    }
    // Guests go before the rooms that they point to. They are not sent through Forget, which would
    // report a leave and update the room for each one.
    guests.clear();
    rooms.clear();
    // Moves the clock on by a whole period, so that counts still running are written too: a tally
    // begun at 12 ends at 17, and a shutdown at 14 flushes as if at 19.
    refusals.Flush(now + RefusalLog::periodSeconds);
}

void Service::Dispatch(Guest& guest, ByteView bytes, Delivery delivery) {
    const std::optional<Request> request = DecodeRequest(bytes);
    Demand(request.has_value(), "sent a malformed message");
    Demand(delivery == Delivery::Reliable || std::holds_alternative<StateUpdate>(*request),
           "sent a request unreliably");
    // Priced before it is handled, while the guest is still in the room whose members the request
    // reaches.
    const double cost = CostOf(*request, bytes, guest.room);
    if (delivery == Delivery::Reliable) {
        Charge(guest, cost);
    } else if (!guest.streams.Spend(cost, now)) {
        // An update over budget is just skipped, as unreliable delivery allows for loss; a
        // reliable request over budget costs the sender its connection.
        return;
    }
    const auto handle = [&](const auto& message) {
        // A message for which Service has a Handle overload stays here; the rest need a room and
        // go to it. Adding an overload therefore takes that message away from the rooms.
        if constexpr (requires { this->Handle(guest, message); }) {
            Handle(guest, message);
        } else {
            Required(guest.room).Handle({guest.peer, now, delivery}, message);
        }
    };
    // Throws away what rooms have sent since the last reading, such as notices about somebody who
    // left, so that this guest does not pay for it.
    meter.TakeCost();
    std::visit(handle, *request);
    if (PaysWhatItSends(*request)) {
        // If this fails, the guest may already be in the room; Dismiss then takes it out again
        // through Forget.
        Charge(guest, meter.TakeCost());
    }
}

void Service::Charge(Guest& guest, double cost) {
    // Throws when the budget is exceeded, so it may only be called beneath the try block in
    // Receive.
    Demand(guest.requests.Spend(cost, now), "sent too much too fast");
}

void Service::Handle(Guest& guest, const Ping& ping) {
    // A pong promises that all that came before the ping has been answered.
    Publish();
    outlet.Tell(guest.peer, Pong{ping.serial, now});
}

void Service::Handle(Guest& guest, const SetProfile& profile) {
    // Kept outside a room as well, since Admit hands it to the room that the guest enters later.
    guest.profile = {CleanText(profile.nickname, NetLimits::nicknameLength), profile.properties};
    if (guest.room != nullptr) {
        guest.room->UpdateProfile(guest.peer, guest.profile);
    }
}

void Service::Handle(Guest& guest, const EnterLobby& /*request*/) {
    Demand(guest.room == nullptr, "entered the lobby from inside a room");
    const std::vector<Bytes> answer = lobby.EntryNotices();
    // Paid before it is sent, so a guest who cannot afford the answer is dropped without getting
    // it. The notices priced are the very ones that are passed on.
    Charge(guest, CostOf(answer));
    lobby.Add(guest.peer, answer);
}

void Service::Handle(Guest& guest, const ExitLobby& /*request*/) {
    lobby.Remove(guest.peer);
    outlet.Tell(guest.peer, LobbyExited{});
}

void Service::Handle(Guest& guest, const EnterRoom& request) {
    using Mode = EnterRoom::Mode;
    Demand(guest.room == nullptr, "entered a second room");
    const std::string name = CleanText(request.name, NetLimits::roomNameLength);
    const auto named = rooms.find(name);
    const bool exists = named != rooms.end();
    if (request.mode == Mode::JoinRandom) {
        JoinRandom(guest, RoomKind(request.options.properties));
    } else if (request.mode == (exists ? Mode::Create : Mode::Join)) {
        Refuse(guest, exists ? JoinFailure::NameTaken : JoinFailure::NoSuchRoom);
    } else if (exists) {
        Join(guest, named->second);
    } else {
        Create(guest, name, request.options);
    }
}

void Service::Handle(Guest& guest, const ExitRoom& request) {
    Leave(guest, request.becomeInactive);
    outlet.Tell(guest.peer, RoomExited{});
}

void Service::Handle(Guest& guest, const ChangeRoom& change) {
    HostedRoom& room = Required(guest.room);
    room.Handle({guest.peer, now}, change);
    lobby.NoteChange(room, guest.peer);
}

void Service::Create(Guest& guest, std::string name, const RoomOptions& options) {
    // The counter only grows, and names that players chose themselves are passed over: with "Room
    // 1" taken, the first unnamed room becomes "Room 2".
    while (name.empty() || rooms.contains(name)) {
        name = fmt::format("Room {}", ++unnamedRooms);
    }
    // The room sends through the meter, so that Dispatch can charge for its notices. Guests keep a
    // pointer to it, so the container must not move its elements.
    Admit(guest, rooms.try_emplace(name, meter, name, options).first->second);
}

void Service::Join(Guest& guest, HostedRoom& room) {
    if (const std::optional<JoinFailure> obstacle = room.Obstacle()) {
        Refuse(guest, *obstacle);
    } else {
        Admit(guest, room);
    }
}

void Service::JoinRandom(Guest& guest, std::string_view kind) {
    if (const std::string* free = lobby.PickFree(kind, chance)) {
        // Relies on the lobby naming only rooms that exist, which is why Leave tells it of a
        // closing room.
        Admit(guest, rooms.find(*free)->second);
    } else {
        Refuse(guest, JoinFailure::NoRoomFree);
    }
}

void Service::Admit(Guest& guest, HostedRoom& room) {
    Report(guest, fmt::format("joined \"{}\"", room.Name()), "a player joined a room");
    guest.room = &room;
    lobby.Remove(guest.peer);
    room.Admit(guest.peer, guest.profile);
    // Comes after the room has admitted the guest, so that the lobby sees it with the newcomer in
    // it.
    lobby.NoteChange(room, guest.peer);
}

void Service::Refuse(const Guest& guest, JoinFailure failure) {
    ReportRefusal(guest, fmt::format("was refused a room: {}", NameOf(failure)));
    outlet.Tell(guest.peer, RoomRefused{failure});
}

void Service::Leave(Guest& guest, bool becomeInactive) {
    HostedRoom& room = Required(guest.room);
    Report(guest, fmt::format("left \"{}\"", room.Name()), "a player left a room");
    guest.room = nullptr;
    const std::size_t historyBefore = room.HistoryBytes();
    room.Remove(guest.peer, becomeInactive);
    GiveBackMemory(historyBefore - room.HistoryBytes());
    if (room.IsEmpty()) {
        lobby.NoteGone(room.Name());
        // The name belongs to the room, so the lobby is told before the erase, and the room is
        // looked up first and erased by its iterator.
        rooms.erase(rooms.find(room.Name()));
    } else {
        lobby.NoteChange(room, guest.peer);
    }
}

void Service::Forget(Guest& guest) {
    // Copied, because the guest, and with it the caller's reference, is gone after the erase
    // below. Leaving the room has to come before that too, as it still needs the guest.
    const PeerId peer = guest.peer;
    lobby.Remove(peer);
    if (guest.room != nullptr) {
        Leave(guest, false);
    }
    guests.erase(peer);
    lobby.NotePlayerCount(Count(guests));
}

/// Whoever is gone has left the room to its master.
bool Service::PayForNews(PeerId payer, std::string_view room, double cost) {
    auto found = guests.find(payer);
    if (found == guests.end()) {
        const auto named = rooms.find(room);
        found = named != rooms.end() ? guests.find(named->second.Master()) : guests.end();
    }
    // News that nobody is left to pay for is free. Someone who cannot pay gets false instead of
    // being dropped, and the budget is separate from that of requests.
    return found == guests.end() || found->second.lobbyNews.Spend(cost, now);
}

/// The allocator keeps what is freed for later, so a server that a crowd has left would stay as large as it
/// was. Trimming walks the heap, so it waits until there is enough to give back.
void Service::GiveBackMemory(std::size_t freedHistoryBytes) {
    constexpr std::size_t worthTrimming = 1 << 20;
    // Adds up over many leaves: three that free 400,000 bytes each reach 1,200,000, so the third
    // passes the 1,048,576 needed and the count starts again at 0.
    freedSinceTrim += freedHistoryBytes;
    if (freedSinceTrim >= worthTrimming) {
        freedSinceTrim = 0;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

void Service::Meter::Send(PeerId peer, ByteView sent, Delivery delivery) {
    bytes += static_cast<double>(sent.size());
    ++packets;
    outlet.Send(peer, sent, delivery);
}

double Service::Meter::TakeCost() {
    // Reading empties the meter, so nothing is charged twice. Two packets of 1000 bytes together
    // come to 1000 + 2 * 128 = 1256.
    const double cost = Prices::SentCost(bytes, packets);
    bytes = 0.0;
    packets = 0;
    return cost;
}

void Service::Report(const Guest& guest, std::string_view what, std::string_view kind) {
    // The number and nickname stay out of the kind; with them, each player would get a tally of
    // their own and a crowd would fill the log.
    refusals.Note(fmt::format("#{} \"{}\" {}", guest.peer, guest.profile.nickname, what), std::string(kind),
                  now);
}

/// Names the address, so that the log shows where a crowd comes from.
void Service::ReportRefusal(const Guest& guest, const std::string& what) {
    refusals.Note(
        fmt::format("#{} \"{}\" from {} {}", guest.peer, guest.profile.nickname, guest.address, what),
        fmt::format("a player from {} {}", HostOf(guest.address), what), now);
}

}  // namespace driftline::net
