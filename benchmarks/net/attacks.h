#pragma once

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net_support/hostile_crowd.h"
#include "net_support/raw_peer.h"

namespace driftline::net {

using Crowds = std::vector<std::unique_ptr<HostileCrowd>>;

/// Calls an action once a period on a thread of its own, until it is destroyed.
class Repeating {
public:
    Repeating(double seconds, std::function<void()> action);
    ~Repeating();
    Repeating(const Repeating&) = delete;
    Repeating& operator=(const Repeating&) = delete;

private:
    std::atomic<bool> stop = false;
    std::thread thread;
};

/// What an attack has set going; it stops when it is destroyed.
struct Onslaught {
    Crowds crowds;
    /// Sockets that speak only the transport, for what no client would send.
    std::vector<std::unique_ptr<RawPeer>> bare;
    int bareShutOut = 0;  ///< Of those that asked to be let in.
    std::unique_ptr<KnockingCrowd> knockers;
    /// What the attack keeps doing, with what it uses; stopped first.
    std::vector<std::unique_ptr<Repeating>> repeating;
};

/// The crowd's size and those of it that the server kept, and the requests that it sent.
struct CrowdTally {
    int intruders = 0;
    int left = 0;
    int sent = 0;
};

/// Stops the attack and sends its crowds away.
CrowdTally Disperse(Onslaught& onslaught);

void SleepUntil(double time);

/// Gathers crowds from so many loopback addresses and sets them going.
using Attack = std::function<Onslaught(const NetAddress& server, int addresses)>;

struct NamedAttack {
    std::string name;
    Attack attack;
};

/// The honest pair's room, which some crowds go for.
inline constexpr std::string_view honestRoom = "Honest";

inline constexpr double neverReads = std::numeric_limits<double>::infinity();

/// Asks for the room list so many times in all, as fast as the allowance lets it.
HostileCrowd::Act AskingForTheList(int times);
/// Each holds a room of its own, named after `prefix`, that lists a property of so many bytes, and does
/// nothing more.
std::unique_ptr<HostileCrowd> HoldersOfListedRooms(const NetAddress& server, int count, int addresses,
                                                   std::string_view prefix, std::size_t propertyBytes);

/// Bursts of 129 datagrams or more every 60 ms that begin like a request for a connection and stop short of
/// one.
Onslaught ConnectsCutShort(const NetAddress& server, int addresses);
/// One real handshake that is never finished, beside 127 datagrams cut short every 10 ms.
Onslaught CutShortBesideAHandshake(const NetAddress& server, int addresses);
/// Some 1,000 fresh handshakes a second, spread over the addresses, none of them ever finished.
Onslaught RenewedHandshakes(const NetAddress& server, int addresses);

/// 1,984 connections that each send one datagram with the first fragments of 160 messages of 4 KiB.
Onslaught PackedFragments(const NetAddress& server, int addresses);

/// So many bare sockets, each of which gets in and acts at once; those that the server does not let in within
/// so many seconds are counted as shut out.
Onslaught BareEntrants(const NetAddress& server, int addresses, int count, double seconds,
                       const std::function<void(RawPeer& bare)>& act);

/// Each within what the server allows one connection.
std::vector<NamedAttack> Attacks();

}  // namespace driftline::net
