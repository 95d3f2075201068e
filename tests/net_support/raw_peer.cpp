#include "net_support/raw_peer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"

namespace driftline {
namespace {

// The transport's wire, in network byte order: a header of the peer at the receiving end (with flags in its
// top bits) and a 16-bit time, then commands, each with a byte of its kind, a channel and a sequence number.
constexpr std::uint16_t noPeer = 0x0FFF;
constexpr std::uint16_t hasSentTime = 0x8000;
constexpr int sessionShift = 12;
constexpr std::uint8_t acknowledged = 0x80;
constexpr std::uint8_t acknowledgement = 1;
constexpr std::uint8_t connect = 2;
constexpr std::uint8_t verifyConnect = 3;
constexpr std::uint8_t fragment = 8;
constexpr std::uint8_t handshakeChannel = 0xFF;

constexpr std::uint32_t mtu = 1392;
constexpr std::uint32_t window = 32768;
constexpr std::size_t fragmentBytes = 1024;
constexpr int answerMilliseconds = 1000;

class Writer {
public:
    Writer& U8(std::uint8_t value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    Writer& U16(std::uint16_t value) { return U8(value >> 8).U8(value & 0xFF); }
    Writer& U32(std::uint32_t value) { return U16(value >> 16).U16(value & 0xFFFF); }
    Writer& Fill(std::size_t count) {
        bytes.append(count, 'x');
        return *this;
    }

    std::string bytes;
};

std::uint16_t U16At(const std::array<std::uint8_t, 4096>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

std::string CrowdHost(int index, int addresses) {
    return "127.0.0." + std::to_string(2 + index % addresses);
}

RawPeer::RawPeer(const NetAddress& server, const std::string& localHost)
    : socketHandle(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), serverPort(server.port) {
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, localHost.c_str(), &own.sin_addr);
    if (bind(socketHandle, Generic(own), sizeof own) != 0) {
        throw std::runtime_error("the raw peer has no socket");
    }
}

RawPeer::~RawPeer() {
    close(socketHandle);
}

void RawPeer::Knock(int count) {
    for (int i = 0; i < count; ++i) {
        Writer datagram;
        datagram.U16(noPeer | hasSentTime).U16(0);
        datagram.U8(connect | acknowledged).U8(handshakeChannel).U16(1);
        datagram.U16(0).U8(0xFF).U8(0xFF).U32(mtu).U32(window).U32(1).U32(0).U32(0);
        datagram.U32(5000).U32(2).U32(2).U32(nextConnectId++).U32(net::protocolVersion);
        SendDatagram(datagram.bytes);
    }
}

void RawPeer::KnockCutShort(int count) {
    for (int i = 0; i < count; ++i) {
        Writer datagram;
        datagram.U16(noPeer).U8(connect | acknowledged).U8(handshakeChannel).U16(1).U16(0);
        SendDatagram(datagram.bytes);
    }
}

bool RawPeer::Enter() {
    Knock(1);
    return FinishHandshake();
}

bool RawPeer::FinishHandshake() {
    std::array<std::uint8_t, 4096> answer{};
    pollfd waiting{.fd = socketHandle, .events = POLLIN};
    while (poll(&waiting, 1, answerMilliseconds) > 0) {
        const ssize_t length = recv(socketHandle, answer.data(), answer.size(), 0);
        const bool timed = length >= 4 && (answer[0] & 0x80) != 0;
        const std::size_t command = timed ? 4 : 2;
        if (length < static_cast<ssize_t>(command + 12) || (answer[command] & 0x0F) != verifyConnect) {
            continue;
        }
        peerAtServer = U16At(answer, command + 4);
        session = answer[command + 7];
        Writer ack;
        ack.U16(static_cast<std::uint16_t>(peerAtServer | session << sessionShift));
        ack.U8(acknowledgement).U8(handshakeChannel).U16(0);
        ack.U16(U16At(answer, command + 2)).U16(timed ? U16At(answer, 2) : 0);
        SendDatagram(ack.bytes);
        return true;
    }
    return false;
}

void RawPeer::SendUnfinished(int count, std::size_t bytes) {
    const auto fragments = static_cast<std::uint32_t>((bytes + fragmentBytes - 1) / fragmentBytes);
    for (int message = 0; message < count; ++message) {
        const std::uint16_t start = nextSequence;
        for (std::uint32_t number = 0; number + 1 < fragments; ++number) {
            Writer datagram;
            datagram.U16(static_cast<std::uint16_t>(peerAtServer | session << sessionShift));
            datagram.U8(fragment | acknowledged).U8(0).U16(nextSequence++);
            datagram.U16(start).U16(fragmentBytes).U32(fragments).U32(number);
            datagram.U32(static_cast<std::uint32_t>(bytes)).U32(number * fragmentBytes).Fill(fragmentBytes);
            SendDatagram(datagram.bytes);
        }
        ++nextSequence;  // The last fragment, which never comes.
    }
}

void RawPeer::SendPacked(int count, std::size_t bytes) {
    // Without a time to acknowledge, the server would take only the first command.
    Writer datagram;
    datagram.U16(static_cast<std::uint16_t>(peerAtServer | session << sessionShift | hasSentTime)).U16(0);
    for (int message = 0; message < count; ++message) {
        const std::uint16_t start = nextSequence;
        nextSequence += 2;
        datagram.U8(fragment | acknowledged).U8(0).U16(start);
        datagram.U16(start).U16(1).U32(2).U32(0).U32(static_cast<std::uint32_t>(bytes)).U32(0).Fill(1);
    }
    SendDatagram(datagram.bytes);
}

void RawPeer::SendDatagram(const std::string& datagram) const {
    sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sendto(socketHandle, datagram.data(), datagram.size(), 0, Generic(to), sizeof to);
}

KnockingCrowd::KnockingCrowd(const NetAddress& server, int addresses, double period, Knock knock, Pace pace) {
    for (int i = 0; i < addresses; ++i) {
        knockers.push_back(std::make_unique<RawPeer>(server, CrowdHost(i, addresses)));
    }
    thread = std::thread([this, period, knock = std::move(knock), pace] { Run(period, knock, pace); });
}

KnockingCrowd::~KnockingCrowd() {
    stop = true;
    thread.join();
}

void KnockingCrowd::Run(double period, const Knock& knock, Pace pace) {
    const double step = pace == Pace::Spread ? period / static_cast<double>(knockers.size()) : 0.0;
    double next = net::SteadySeconds();
    while (!stop) {
        for (const auto& knocker : knockers) {
            knock(*knocker);
            next += step;
            std::this_thread::sleep_for(std::chrono::duration<double>(next - net::SteadySeconds()));
        }
        next += period - step * static_cast<double>(knockers.size());
        std::this_thread::sleep_for(std::chrono::duration<double>(next - net::SteadySeconds()));
    }
}

}  // namespace driftline
