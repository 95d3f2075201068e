#pragma once

#include <atomic>
#include <thread>

#include "engine/net/protocol/address.h"

namespace driftline::net {

/// A link of so many bits a second each way between one client and a server on loopback, such as a slow
/// home line: a datagram waits for those before it to pass, and one that finds the link's buffer full is
/// lost.
class NarrowLink {
public:
    NarrowLink(const NetAddress& server, double bitsPerSecond, double bufferSeconds);
    ~NarrowLink();
    NarrowLink(const NarrowLink&) = delete;
    NarrowLink& operator=(const NarrowLink&) = delete;

    /// For the client to dial.
    const NetAddress& Address() const { return address; }

private:
    void Run(std::uint16_t serverPort, double bytesPerSecond, double bufferBytes);

    int socketHandle;
    NetAddress address;
    std::atomic<bool> stop = false;
    std::thread thread;
};

}  // namespace driftline::net
