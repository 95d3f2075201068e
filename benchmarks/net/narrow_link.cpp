#include "net/narrow_link.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <stdexcept>

#include "engine/net/protocol/transport.h"

namespace driftline::net {
namespace {

constexpr std::size_t largestDatagram = 4096;
/// Of IP and UDP, which the link carries too.
constexpr double headerBytes = 28.0;

struct Datagram {
    Bytes bytes = Bytes(largestDatagram);
    std::uint16_t port = 0;
};

/// One way of the link: what waits in its buffer, and when the link is free for the next.
struct Way {
    std::deque<Datagram> waiting;
    double bufferedBytes = 0.0;
    double freeAt = 0.0;
};

sockaddr_in OnLoopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

double LinkBytes(const Datagram& datagram) {
    return static_cast<double>(datagram.bytes.size()) + headerBytes;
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

/// Sends what the link has carried by now.
void Pass(int socketHandle, Way& way, double bytesPerSecond, double now) {
    while (!way.waiting.empty() && way.freeAt <= now) {
        Datagram& datagram = way.waiting.front();
        sockaddr_in to = OnLoopback(datagram.port);
        sendto(socketHandle, datagram.bytes.data(), datagram.bytes.size(), 0, Generic(to), sizeof to);
        way.bufferedBytes -= LinkBytes(datagram);
        way.waiting.pop_front();
        if (!way.waiting.empty()) {
            way.freeAt += LinkBytes(way.waiting.front()) / bytesPerSecond;
        }
    }
}

void Queue(Way& way, Datagram datagram, double bytesPerSecond, double bufferBytes, double now) {
    if (way.bufferedBytes + LinkBytes(datagram) > bufferBytes) {
        return;
    }
    if (way.waiting.empty()) {
        way.freeAt = std::max(way.freeAt, now) + LinkBytes(datagram) / bytesPerSecond;
    }
    way.bufferedBytes += LinkBytes(datagram);
    way.waiting.push_back(std::move(datagram));
}

}  // namespace

NarrowLink::NarrowLink(const NetAddress& server, double bitsPerSecond, double bufferSeconds)
    : socketHandle(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in own = OnLoopback(0);
    socklen_t size = sizeof own;
    if (bind(socketHandle, Generic(own), size) != 0 || getsockname(socketHandle, Generic(own), &size) != 0) {
        throw std::runtime_error("the link has no socket");
    }
    address.port = ntohs(own.sin_port);
    const double bytesPerSecond = bitsPerSecond / 8.0;
    thread = std::thread(&NarrowLink::Run, this, server.port, bytesPerSecond, bytesPerSecond * bufferSeconds);
}

NarrowLink::~NarrowLink() {
    stop = true;
    thread.join();
    close(socketHandle);
}

void NarrowLink::Run(std::uint16_t serverPort, double bytesPerSecond, double bufferBytes) {
    Way toClient;
    Way toServer;
    std::uint16_t clientPort = 0;
    while (!stop) {
        // A datagram leaves at most a millisecond late, and those after it keep their times.
        if (std::optional<Datagram> datagram = Receive(socketHandle)) {
            const bool fromServer = datagram->port == serverPort;
            clientPort = fromServer ? clientPort : datagram->port;
            datagram->port = fromServer ? clientPort : serverPort;
            Queue(fromServer ? toClient : toServer, std::move(*datagram), bytesPerSecond, bufferBytes,
                  SteadySeconds());
        }
        const double now = SteadySeconds();
        Pass(socketHandle, toClient, bytesPerSecond, now);
        Pass(socketHandle, toServer, bytesPerSecond, now);
    }
}

}  // namespace driftline::net
