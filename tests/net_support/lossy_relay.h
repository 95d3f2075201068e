#pragma once

#include <atomic>
#include <thread>

#include "engine/net/protocol/address.h"

namespace driftline {

struct LineQuality {
    float loss = 0.1f;   ///< The share of datagrams lost, each way.
    double delay = 0.1;  ///< Seconds, each way.
    /// Each way, counting the headers of the datagram; none when 0. What waits longer than `queueSeconds` for
    /// the line is lost, as in a router's full buffer.
    double bytesPerSecond = 0.0;
    double queueSeconds = 0.25;
};

/// A bad line between one client and a server on loopback.
class LossyRelay {
public:
    explicit LossyRelay(const NetAddress& server, LineQuality quality = {});
    ~LossyRelay();

    const NetAddress& Address() const { return address; }

private:
    void Run(std::uint16_t serverPort, LineQuality quality);

    int socketHandle;
    NetAddress address;
    std::atomic<bool> stop = false;
    std::thread thread;
};

}  // namespace driftline
