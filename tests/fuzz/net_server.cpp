/*
 * Plays up to four peers against one service and inspects what it sends back. Run reads the
 * speaker from the first byte of a piece, connects that peer if need be, hands over the rest as a
 * packet and publishes. Inspector receives the service's output during those calls and fails on a
 * broken rule. Both keep the set of connected peers up to date, Run for peers that come or vanish
 * and Inspector for those the service closes.
 */
#include "engine/net/protocol/view_id.h"
#include "engine/net/server/service.h"
#include "fuzz/driver/fuzz_target.h"

// A piece is a byte that says who speaks and how, followed by the packet.
namespace driftline::fuzz {
namespace {

using namespace net;

constexpr int peerCount = 4;
// The flags are multiples of four, so they do not change which peer speaks: 0x11 % 4 is 1, hence
// peer 1, unreliably.
constexpr std::uint8_t unreliably = 0x10;
constexpr std::uint8_t thenVanishes = 0x20;

Piece From(std::uint8_t speaker, const Request& request) {
    Piece piece = Encode(request);
    piece.insert(piece.begin(), speaker);
    return piece;
}

/// Checks all that the service says.
class Inspector final : public Outlet {
public:
    void Send(PeerId peer, ByteView bytes, Delivery /*delivery*/) override {
        // A peer leaves the set as soon as it is closed or vanishes, so a late message to it is a
        // finding.
        Check(connected.contains(peer), "only connected peers are spoken to");
        const std::optional<Notice> notice = DecodeNotice(bytes);
        Check(notice.has_value(), "every notice decodes");
        if (const auto* entered = std::get_if<RoomEntered>(&*notice)) {
            Check(Count(entered->players) <= entered->room.maxPlayers, "no room is overfull");
        }
        CheckOwner<SpawnObject>(*notice);
        CheckOwner<DestroyObject>(*notice);
        CheckOwner<StateUpdate>(*notice);
    }

    void Close(PeerId peer, DisconnectCause /*cause*/) override { connected.erase(peer); }
    void Report(const std::string& line) override {
        Check(line.find('\n') == std::string::npos, "a report is one line");
    }

    std::set<PeerId> connected;

private:
    template <class Message>
    static void CheckOwner(const Notice& notice) {
        // Notices of other types pass untouched.
        if (const auto* relayed = std::get_if<Relayed<Message>>(&notice)) {
            const int viewId = relayed->message.viewId;
            // Objects of the scene have no player as owner, so their state may come from any
            // sender, but spawning or destroying gets no such exception.
            const bool streamsScene = std::is_same_v<Message, StateUpdate> && ViewIds::IsOfScene(viewId);
            Check(streamsScene || ViewIds::OwnerOf(viewId) == relayed->sender,
                  "only an owner acts on an object");
        }
    }
};

}  // namespace

std::vector<Input> Seeds() {
    using Mode = EnterRoom::Mode;
    const RoomOptions options{
        .maxPlayers = 2, .properties = {{"scene", "City"}}, .listedProperties = {"scene"}};
    const NetValues values{true, 1, 2.0f, "ğ", Vec3{}, Quat{}};
    // The ids rely on the order of entry below: speaker 0 creates the room and is player 1,
    // speaker 1 joins next and is player 2.
    const int first = ViewIds::OfObject(1, 1);
    const int second = ViewIds::OfObject(2, 1);
    // The room holds two, so once speakers 0 and 1 are inside, speaker 2 asks to join a full one.
    // Speaker 3 stays in the lobby meanwhile.
    return {{
        From(3, EnterLobby{}),
        From(0, SetProfile{"Ayşe", {{"Ready", true}}}),
        From(0, EnterRoom{Mode::Create, "Dock", options}),
        From(0, SetLevel{1}),
        From(0, SpawnObject{first, "Car"}),
        From(0, Call{ViewIds::firstOfScene, "Spawned", values, true}),
        From(1, EnterRoom{Mode::JoinRandom}),
        From(2, EnterRoom{Mode::Join, "Dock"}),
        From(1, SpawnObject{second, "Car"}),
        From(1, Call{first, "Honk", {}, true}),
        From(1 | unreliably, StateUpdate{second, values}),
        From(0, StateUpdate{ViewIds::firstOfScene, values}),
        From(0, ChangeRoom{true, false, {{"laps", 3}}}),
        From(1, SetProfile{"Can"}),
        From(0, DestroyObject{first}),
        From(0, ExitRoom{true}),
        From(0, EnterRoom{Mode::JoinOrCreate, "Dock"}),
        From(2, EnterRoom{Mode::Create, ""}),
        From(1 | thenVanishes, Ping{1}),
        From(3, ExitLobby{}),
    }};
}

void Run(const Input& input) {
    Inspector inspector;
    Service service(inspector, "fuzz");
    PeerId peers[peerCount] = {};
    PeerId lastPeer = 0;
    for (const Piece& piece : input) {
        // An empty piece counts as an empty packet from speaker 0.
        const std::uint8_t speaker = piece.empty() ? 0 : piece[0];
        PeerId& peer = peers[speaker % peerCount];
        // Ids start at 1, so the initial 0 is never connected. A peer that was closed or vanished
        // comes back under a new id with its next piece.
        if (!inspector.connected.contains(peer)) {
            // Entered before Connect, because the service may answer within that call.
            inspector.connected.insert(peer = ++lastPeer);
            service.Connect(peer, protocolVersion, "fuzz");
        }
        const Delivery delivery = (speaker & unreliably) != 0 ? Delivery::Unreliable : Delivery::Reliable;
        service.Receive(peer, ByteView(piece).subspan(piece.empty() ? 0 : 1), delivery);
        if ((speaker & thenVanishes) != 0) {
            // Removed before the service hears of it, so that anything it still sends to this peer
            // while disconnecting is caught.
            inspector.connected.erase(peer);
            service.Disconnect(peer, DisconnectCause::ConnectionLost);
        }
        service.Publish();
    }
}

}  // namespace driftline::fuzz
