#pragma once

#include "engine/net/client/connection.h"

namespace driftline {

/// Another player on a real socket, who says whatever a test wants. When one of its operations returns, the
/// server has dealt with it and has sent everybody what follows from it.
class RemotePlayer {
public:
    explicit RemotePlayer(const NetAddress& server, std::string_view nickname = "Remote",
                          std::uint32_t version = net::protocolVersion);

    void Send(const net::Request& request, net::Delivery delivery = net::Delivery::Reliable);
    void SendBytes(net::ByteView bytes, net::Delivery delivery = net::Delivery::Reliable);
    /// Joins or creates the room. Gives the player's number, or 0 when refused.
    int Enter(std::string_view room, const RoomOptions& options = {});
    /// Gives the id of the object's first view.
    int Spawn(std::string_view templatePath, const Pose& pose = {});
    /// Enters the room and, as soon as it hears that it is in, spawns an object and sends its first update,
    /// as the game does with its car. Gives the id of the object's view, or 0 when refused.
    int EnterStreaming(std::string_view room, std::string_view templatePath, const NetValues& values);
    void Stream(int viewId, const NetValues& values);

    /// Removes and returns all that has arrived.
    std::vector<net::Notice> TakeAll();
    /// The same, without waiting for the server to answer anything first.
    std::vector<net::Notice> TakeArrived();

    /// Removes and returns the notices of one kind.
    template <class Kind>
    std::vector<Kind> Take() {
        std::vector<Kind> taken;
        for (net::Notice& notice : TakeAll()) {
            if (auto* match = std::get_if<Kind>(&notice)) {
                taken.push_back(std::move(*match));
            } else {
                received.push_back(std::move(notice));
            }
        }
        return taken;
    }

    std::optional<DisconnectCause> Ending();

private:
    void Settle();

    net::Connection connection;
    std::vector<net::Notice> received;
    int number = 0;
    int objects = 0;
};

}  // namespace driftline
