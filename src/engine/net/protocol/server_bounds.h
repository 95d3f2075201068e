#pragma once

#include <cstddef>

#include "engine/net/protocol/limits.h"

/// The bounds that a server keeps to, so that no crowd can swell it or hold its players up, in the order of
/// the table of limits in docs/online.md, which says what happens beyond each. The bounds that both ends of a
/// connection keep to are in limits.h, and what the server charges for each thing in server/prices.h.
namespace driftline::net::ServerBounds {

// Players on a server; the built-in one takes fewer. Those beyond them are let in for long enough to be told
// that the server is full.
inline constexpr int players = 2000;
inline constexpr int connectionsBeyondPlayers = 16;

// Connections from one address, counting those that are still shaking hands or being closed.
inline constexpr int connectionsPerAddress = 32;

// Connections still shaking hands. A handshake that the other end does not finish holds a slot of the peer
// table; an honest one is done in a round trip or two. Those in flight are bounded in all, and per address by
// as many connections as it may hold, so that it can open them at once.
inline constexpr int handshakesInAll = 128;
// While as many as this are in flight the door is crowded, and ends those that take longer than
// `handshakeSeconds`; a quiet door leaves a slow line its time, up to the transport's own limits.
inline constexpr int handshakesOfACrowd = handshakesInAll / 2;
inline constexpr double handshakeSeconds = 2.0;
// Only a handshake older than this makes way for a newcomer: an honest one may be a round trip from done, and
// its peer thinks it is in.
inline constexpr double handshakeSecondsBeforeMakingWay = 0.5;
// An address whose handshakes the door had to end asks for more than it finishes: for so long, it may take
// only the room that is free, and makes no way. It outlasts the life of a handshake while the door is crowded
// by far, so that a crowd that keeps renewing its handshakes from many addresses cannot take each slot the
// moment that it could make way, ahead of a newcomer who knocks only now and then.
inline constexpr double secondsOfEndedHandshakes = 10.0;

// Seconds in neither the lobby nor a room: after connecting, and after leaving them, also when a connection
// left the lobby itself.
inline constexpr double secondsToSettle = 15.0;
inline constexpr double secondsOutside = 120.0;

// Players in a room; nickname, room name, chat line; request, text, list, properties; objects and history of
// one player: in NetLimits.

// Of a room's properties, those that the lobby lists, encoded, in the order of the listed keys.
inline constexpr std::size_t listedBytesOfARoom = 256;

// Listings in one answer to entering the lobby, and rooms in one notice of it.
inline constexpr std::size_t lobbyAnswerBytes = 64 * 1024;
inline constexpr std::size_t roomsPerListNotice = 48;

// The allowance of each connection for reliable requests, in bytes.
inline constexpr double requestsPerSecond = 64e3;
inline constexpr double requestBurst = 512e3;

// A third allowance pays for telling lobby visitors about the rooms that a connection changes: creating,
// joining, leaving or changing a room. A visitor hears of one room at most once in `lobbyNewsSeconds`, with
// the room's latest state. The lobby sends its rounds of news at most so many times a second, after a burst,
// whoever pays for them.
inline constexpr double lobbyNewsPerSecond = 64e3;
inline constexpr double lobbyNewsBurst = 512e3;
inline constexpr double lobbyNewsSeconds = 1.0;
inline constexpr double lobbyRoundsPerSecond = 5.0;
inline constexpr double lobbyRoundBurst = 100.0;

// The allowance of each connection for unreliable state updates, in bytes.
inline constexpr double streamsPerSecond = 256e3;
inline constexpr double streamBurst = 512e3;

// Unreliable copies that a server relays in a second, within what one core relays, shared equally among those
// who stream; a stream may spend so many seconds of its share at once. A player in a full room who streams a
// car at 20 Hz asks for 300, so that two thirds of a full server of them get all that they ask for.
inline constexpr double relayedCopiesPerSecond = 400e3;
inline constexpr double relayBurstSeconds = 0.1;

// Sent to one peer and not yet taken, counting an overhead for each packet: beyond the first, it misses
// unreliable updates; beyond the second, it is dropped.
inline constexpr std::size_t backlogThatSkipsUnreliable = 128 << 10;
inline constexpr std::size_t backlogThatCloses = 4 << 20;

// What a peer's link takes, judged at every sweep of the transport by the reliable packets that it had to
// send again. A single lost packet can be a hiccup of either end; a full link loses several, and an unpaced
// one goes on losing them: a peer that takes its packets late, for a moment, loses them only once. The
// transport counts a packet as lost when its next try falls due, a round trip or more after the last, so a
// full link behind a buffer of a second loses them every fourth sweep or so, with quiet sweeps between:
// losses that come again within `secondsBetweenLossesOfAFullLink` are a full link. They must also come to
// `shareLostByAFullLink` of the reliable packets sent to it lately, weighing the losses and the packets of
// each past sweep by half for every `secondsThatHalveLosses`: a full link loses about as many tries as it is
// sent packets, while a line that loses a tenth of its datagrams each way, whatever it is sent, loses a
// quarter, and pacing it would only starve its player of updates. A paced
// link is sent `linkSlowdown` of what it was sent, never less than an honest player's link takes, and
// `linkSpeedup` times as much after each sweep without losses, until it is left unpaced again. It stays at
// its pace while a packet that was sent again has not arrived: the transport waits longer before each new
// try, and a link that is filled again in the meantime loses the tries until the peer is given up for silent.
// For the same reason a lossy link is slowed by half at once: one that takes a third of what it was sent is
// full for a sweep or two less than under a gentler cut, and loses fewer tries of the packets it lost first.
// A paced link whose round trip is `roundTripOfAFillingLink` above the least it has been since it was paced
// is filling its buffer: its pace does not rise, and while the round trip still grows it is slowed as for a
// loss. A buffer that is let fill loses a second's worth or more once full, before the first loss is seen.
inline constexpr double sweepSeconds = 0.25;
inline constexpr unsigned lossesThatSlowALink = 2;
inline constexpr int lossySweepsThatStartPacing = 2;
inline constexpr double secondsBetweenLossesOfAFullLink = 2.0;
inline constexpr double shareLostByAFullLink = 0.5;
inline constexpr double secondsThatHalveLosses = 1.0;
inline constexpr double linkSlowdown = 0.5;
inline constexpr double linkSpeedup = 1.2;
inline constexpr double roundTripOfAFillingLink = 0.1;
inline constexpr double leastLinkBytesPerSecond = 4000.0;
inline constexpr double mostLinkBytesPerSecond = 1 << 20;
// Of the newest updates kept for a receiver whose link is paced. Beyond it, an update of a view that none is
// kept of is lost.
inline constexpr std::size_t latestUpdatesPerReceiver = 16 << 10;

// Sent to all peers and not yet taken. Beyond the first, those who pay for more than their share of it wait
// with their requests. The transport finds the packet that an acknowledgement names by walking the peer's
// packets in flight, and a retransmission's by walking its queue too, so a long queue costs the server's time
// as well as its memory: a crowd's burst that 4 MiB let through held an honest ping up for 100 ms.
inline constexpr std::size_t totalThatMakesWait = 2 << 20;
// The least share of a full send queue: what an honest member of a full room may have spent of its burst at
// any moment, having entered it with its answer and replay and chatted, so that it never waits.
inline constexpr double leastShareOfQueue = requestsPerSecond;
// Of the requests that wait for room in the send queue: more than a client sends while its pings go
// unanswered for seconds. Beyond it, the sender is dropped.
inline constexpr std::size_t heldBytesPerPeer = 16 * NetLimits::requestBytes;
// Of the unreliable updates that wait behind them. Beyond it, an update is lost, as it may be on the way.
inline constexpr std::size_t heldUpdateBytesPerPeer = NetLimits::requestBytes;
// Beyond it, a peer that holds more than its share of it, and more than any honest peer holds even while it
// is sent the replay of a full room, is dropped: it is the one that does not read.
inline constexpr std::size_t totalThatCloses = 48 << 20;
inline constexpr std::size_t backlogOfNoHonestPeer = 2 << 20;

// Received ahead of a missing packet, or as part of a message that is not yet whole: beyond the bytes it is
// sent again later, beyond the packets the peer is dropped.
inline constexpr std::size_t waitingBytes = 256 << 10;
inline constexpr std::size_t waitingPackets = 512;

// A message received in fragments may be as long as a request. While a peer holds this much of unfinished
// messages, its next fragment is refused until the peer sends it again, so that a crowd of messages that are
// never finished cannot swell the server. It holds for each fragment, also for many in one datagram. An
// honest peer holds nothing between two turns of the loop, unless a packet went missing.
inline constexpr std::size_t waitingBytesForFragments = 2 * NetLimits::requestBytes;

}  // namespace driftline::net::ServerBounds
