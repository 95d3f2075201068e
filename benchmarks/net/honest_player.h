#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"

namespace driftline::net {

/// As many values of each type as a car of the game streams, the first of them `head`.
NetValues CarState(NetValues head);

/// Where an honest player plays, and how.
struct Seat {
    std::string room;
    int maxPlayers = 0;  ///< Of the room, if it creates it.
    /// Leaves the room and enters it again so often; never when it is 0.
    double reentrySeconds = 0.0;
    /// Streams all that a car of the game tells of itself, rather than a mark alone.
    bool wholeCar = false;
    /// Measures the round trip every 20 ms, which the game itself never does.
    bool pings = true;
};

/// A player who streams a car at 20 Hz, chats every 0.5 s and, as its seat says, pings every 20 ms, and
/// counts what reaches it from the others. What is sent while counting is marked, so that only that is
/// counted. It dials again a second after an attempt to connect has ended; once connected, a closed
/// connection is a drop.
class HonestPlayer {
public:
    /// Dials `server`, which may be a relay in front of it.
    HonestPlayer(const NetAddress& server, Seat seat);

    bool IsInRoom() const { return car != 0; }
    bool IsConnected() const { return !closed; }

    /// Takes what has arrived.
    void Pump(double now);
    /// Sends what is due.
    void Act(double now);
    void StartCounting();

    // Since StartCounting.
    int chatsSaid = 0;
    int updatesSent = 0;
    int chatsHeard = 0;
    int updatesHeard = 0;
    int entries = 0;                 ///< Into the room again, after leaving it.
    double secondsConnected = 0.0;   ///< From StartCounting until the connection closed.
    std::vector<double> roundTrips;  ///< Of pings, in seconds.

private:
    void Send(const Request& request, Delivery delivery = Delivery::Reliable);
    void LeaveOrEnterAgain(double now);

    void Hear(const RoomEntered& entered, double now);
    void Hear(const RoomExited& exited, double now);
    void Hear(const RoomRefused& refused, double now);
    void Hear(const Pong& pong, double now);
    void Hear(const Relayed<Call>& call, double now);
    void Hear(const Relayed<StateUpdate>& update, double now);
    void Hear(const auto& /*other*/, double /*now*/) {}

    NetAddress dialled;
    std::unique_ptr<Transport> transport;
    Seat seat;
    PeerId server = 0;
    bool closed = false;
    bool counting = false;
    double countingSince = 0.0;
    bool leaving = false;
    int car = 0;
    int number = 0;
    int pings = 0;
    double pingSentAt = -1.0;
    double nextUpdate = 0.0;
    double nextChat = 0.0;
    double nextPing = 0.0;
    double nextReentry = 0.0;
    double redialAt = 0.0;  ///< After an attempt to connect that ended, or 0.
};

}  // namespace driftline::net
