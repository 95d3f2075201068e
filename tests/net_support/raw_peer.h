#pragma once

#include <cstdint>
#include <string>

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
    /// Asks for one connection and finishes the handshake. Gives whether the server let it in.
    bool Enter();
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

}  // namespace driftline
