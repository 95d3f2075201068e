#include "net_support/lossy_relay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/net/protocol/transport.h"

namespace driftline {
namespace {

constexpr std::size_t largestDatagram = 4096;
// Of the headers that carry a datagram over the line.
constexpr std::size_t headerBytes = 28;

struct Datagram {
    net::Bytes bytes = net::Bytes(largestDatagram);
    std::uint16_t port = 0;
    double dueAt = 0.0;
};

sockaddr_in OnLoopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

std::optional<Datagram> Receive(int socketHandle) {
    pollfd waiting{.fd = socketHandle, .events = POLLIN};
    if (poll(&waiting, 1, 1) <= 0) {
        return std::nullopt;
    }
    Datagram datagram;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length =
        recvfrom(socketHandle, datagram.bytes.data(), largestDatagram, 0, Generic(from), &size);
    datagram.bytes.resize(std::max<ssize_t>(length, 0));
    datagram.port = ntohs(from.sin_port);
    return datagram;
}

void Send(int socketHandle, const Datagram& datagram) {
    sockaddr_in to = OnLoopback(datagram.port);
    sendto(socketHandle, datagram.bytes.data(), datagram.bytes.size(), 0, Generic(to), sizeof to);
}

/// One way of the line.
struct Way {
    std::deque<Datagram> underWay;
    double freeAt = 0.0;  ///< When the line has sent all that it holds.

    void Take(Datagram datagram, const LineQuality& quality) {
        const double now = net::SteadySeconds();
        double sentAt = now;
        if (quality.bytesPerSecond > 0.0) {
            const double start = std::max(now, freeAt);
            if (start - now > quality.queueSeconds) {
                return;
            }
            freeAt =
                start + static_cast<double>(datagram.bytes.size() + headerBytes) / quality.bytesPerSecond;
            sentAt = freeAt;
        }
        datagram.dueAt = sentAt + quality.delay;
        underWay.push_back(std::move(datagram));
    }

    void Deliver(int socketHandle) {
        for (; !underWay.empty() && underWay.front().dueAt <= net::SteadySeconds(); underWay.pop_front()) {
            Send(socketHandle, underWay.front());
        }
    }
};

}  // namespace

LossyRelay::LossyRelay(const NetAddress& server, LineQuality quality)
    : socketHandle(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in own = OnLoopback(0);
    socklen_t size = sizeof own;
    if (bind(socketHandle, Generic(own), size) != 0 || getsockname(socketHandle, Generic(own), &size) != 0) {
        throw std::runtime_error("the relay has no socket");
    }
    address.port = ntohs(own.sin_port);
    thread = std::thread(&LossyRelay::Run, this, server.port, quality);
}

LossyRelay::~LossyRelay() {
    stop = true;
    thread.join();
    close(socketHandle);
}

void LossyRelay::Run(std::uint16_t serverPort, LineQuality quality) {
    RandomSource chance(7);
    Way toClient;
    Way toServer;
    std::uint16_t clientPort = 0;
    while (!stop) {
        if (std::optional<Datagram> datagram = Receive(socketHandle)) {
            const bool fromServer = datagram->port == serverPort;
            clientPort = fromServer ? clientPort : datagram->port;
            datagram->port = fromServer ? clientPort : serverPort;
            if (!chance.Chance(quality.loss)) {
                (fromServer ? toClient : toServer).Take(std::move(*datagram), quality);
            }
        }
        toClient.Deliver(socketHandle);
        toServer.Deliver(socketHandle);
    }
}

}  // namespace driftline
