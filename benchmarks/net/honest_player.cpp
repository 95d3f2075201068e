#include "net/honest_player.h"

#include "engine/net/protocol/view_id.h"

namespace driftline::net {
namespace {

constexpr double pingInterval = 0.02;
constexpr double chatInterval = 0.5;
constexpr double streamInterval = 0.05;
constexpr int sceneView = ViewIds::firstOfScene + 5;
constexpr std::string_view speaker = "Honest";
constexpr std::string_view countedLine = "counted";
constexpr double redialSeconds = 1.0;

}  // namespace

NetValues CarState(NetValues head) {
    NetValues values = std::move(head);
    values.insert(values.end(), 8, 0.5f);
    values.insert(values.end(), 8, true);
    values.insert(values.end(), {3, Vec3::one, Quat{}, Vec3::forward});
    return values;
}

HonestPlayer::HonestPlayer(const NetAddress& server, Seat seat)
    : dialled(server), transport(Transport::Dial(server, protocolVersion)), seat(std::move(seat)) {}

void HonestPlayer::Pump(double now) {
    if (redialAt > 0.0 && now >= redialAt) {
        redialAt = 0.0;
        transport = Transport::Dial(dialled, protocolVersion);
    }
    for (const TransportEvent& event : transport->Poll()) {
        if (event.kind == TransportEvent::Kind::Connected) {
            server = event.peer;
            Send(EnterRoom{EnterRoom::Mode::JoinOrCreate, seat.room, {.maxPlayers = seat.maxPlayers}});
        } else if (event.kind == TransportEvent::Kind::Closed && server == 0) {
            // As the game does when its attempt to connect ends.
            redialAt = now + redialSeconds;
        } else if (event.kind == TransportEvent::Kind::Closed) {
            closed = true;
            secondsConnected = now - countingSince;
        } else if (const std::optional<Notice> notice = DecodeNotice(event.bytes)) {
            std::visit([&](const auto& heard) { Hear(heard, now); }, *notice);
        }
    }
}

void HonestPlayer::Act(double now) {
    if (closed) {
        return;
    }
    LeaveOrEnterAgain(now);
    if (!IsInRoom()) {
        transport->Flush();
        return;
    }
    if (now >= nextUpdate) {
        nextUpdate = now + streamInterval;
        const NetValues mark{counting};
        Send(StateUpdate{car, seat.wholeCar ? CarState({counting, 0.0f}) : mark}, Delivery::Unreliable);
        updatesSent += counting ? 1 : 0;
    }
    if (now >= nextChat) {
        nextChat = now + chatInterval;
        const std::string_view line = counting ? countedLine : "before counting";
        Send(Call{sceneView, "ReceiveChatMessage", {std::string(speaker), std::string(line)}});
        chatsSaid += counting ? 1 : 0;
    }
    if (seat.pings && now >= nextPing && pingSentAt < 0.0) {
        nextPing = now + pingInterval;
        pingSentAt = now;
        Send(Ping{++pings});
    }
    transport->Flush();
}

void HonestPlayer::StartCounting() {
    counting = true;
    countingSince = SteadySeconds();
    chatsSaid = 0;
    updatesSent = 0;
    chatsHeard = 0;
    updatesHeard = 0;
    entries = 0;
    roundTrips.clear();
}

void HonestPlayer::Send(const Request& request, Delivery delivery) {
    transport->Send(server, Encode(request), delivery);
}

void HonestPlayer::LeaveOrEnterAgain(double now) {
    if (seat.reentrySeconds > 0.0 && IsInRoom() && now >= nextReentry) {
        Send(ExitRoom{});
        car = 0;
        leaving = true;
    }
}

void HonestPlayer::Hear(const RoomEntered& entered, double now) {
    number = entered.number;
    car = ViewIds::OfObject(entered.number, 1);
    Send(SpawnObject{car, "Player Cars/Target"});
    entries += leaving ? 1 : 0;
    leaving = false;
    nextReentry = now + seat.reentrySeconds;
}

void HonestPlayer::Hear(const RoomExited& /*exited*/, double /*now*/) {
    Send(EnterRoom{EnterRoom::Mode::JoinOrCreate, seat.room, {.maxPlayers = seat.maxPlayers}});
}

void HonestPlayer::Hear(const RoomRefused& /*refused*/, double /*now*/) {
    Send(EnterRoom{EnterRoom::Mode::JoinOrCreate, seat.room, {.maxPlayers = seat.maxPlayers}});
}

void HonestPlayer::Hear(const Pong& pong, double now) {
    if (pong.serial == pings && pingSentAt >= 0.0) {
        roundTrips.push_back(now - pingSentAt);
        pingSentAt = -1.0;
    }
}

void HonestPlayer::Hear(const Relayed<Call>& call, double /*now*/) {
    const NetValues& arguments = call.message.arguments;
    const bool counted = arguments.size() == 2 && arguments[0] == NetValue(std::string(speaker)) &&
                         arguments[1] == NetValue(std::string(countedLine));
    chatsHeard += call.sender != number && counted ? 1 : 0;
}

void HonestPlayer::Hear(const Relayed<StateUpdate>& update, double /*now*/) {
    const NetValues& values = update.message.values;
    updatesHeard += !values.empty() && values[0] == NetValue(true) ? 1 : 0;
}

}  // namespace driftline::net
