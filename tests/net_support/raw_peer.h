#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/protocol/address.h"

namespace driftline {

/// 127.0.0.2 and on, which no honest player of the tests uses: a crowd from one address or from many.
std::string CrowdHost(int index, int addresses);

/// A bare UDP socket that speaks just enough of the transport's wire to knock at a server's door, or to get
/// in and leave messages unfinished, and never answers like a real client.
class RawPeer {
public:
    /// From `localHost`, an address of this machine such as 127.0.0.2.
    explicit RawPeer(const NetAddress& server, const std::string& localHost = "127.0.0.1");
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    /// Asks `count` times for a connection of its own, without waiting for any answer.
    void Knock(int count);
    /// Sends `count` datagrams that begin like a request for a connection but stop short of one.
    void KnockCutShort(int count);
    /// Asks for one connection and finishes the handshake. Gives whether the server let it in.
    bool Enter();
    /// Answers the server's reply to the earliest knock that it has not yet answered, which may have waited
    /// in the socket for a while. Gives whether there was one.
    bool FinishHandshake();
    /// Once in, starts `count` reliable messages of `bytes` each and sends all their fragments but the last.
    void SendUnfinished(int count, std::size_t bytes);
    /// Once in, starts `count` reliable messages of `bytes` each in one datagram, with a fragment of one byte
    /// of each.
    void SendPacked(int count, std::size_t bytes);

private:
    void SendDatagram(const std::string& datagram) const;

    int socketHandle;
    std::uint16_t serverPort;
    std::uint32_t nextConnectId = 1;
    // What the server told it on letting it in.
    std::uint16_t peerAtServer = 0;
    std::uint8_t session = 0;
    std::uint16_t nextSequence = 1;
};

/// Raw peers spread over loopback addresses, which on a thread of their own keep knocking and never finish a
/// handshake: each knocks every `period` seconds, one address after the other over the period, or all at
/// once.
class KnockingCrowd {
public:
    using Knock = std::function<void(RawPeer& peer)>;
    enum class Pace { Spread, AtOnce };

    KnockingCrowd(const NetAddress& server, int addresses, double period, Knock knock,
                  Pace pace = Pace::Spread);
    ~KnockingCrowd();
    KnockingCrowd(const KnockingCrowd&) = delete;
    KnockingCrowd& operator=(const KnockingCrowd&) = delete;

private:
    void Run(double period, const Knock& knock, Pace pace);

    std::vector<std::unique_ptr<RawPeer>> knockers;
    std::atomic<bool> stop = false;
    std::thread thread;
};

}  // namespace driftline
