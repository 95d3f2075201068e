#include "net_support/remote_player.h"

#include <utility>

#include "engine/net/protocol/view_id.h"

namespace driftline {

using namespace net;

RemotePlayer::RemotePlayer(const NetAddress& server, std::string_view nickname, std::uint32_t version)
    : connection(server, version) {
    connection.AwaitAnswers();
    Send(SetProfile{std::string(nickname)});
}

void RemotePlayer::Send(const Request& request, Delivery delivery) {
    SendBytes(Encode(request), delivery);
}

void RemotePlayer::SendBytes(ByteView bytes, Delivery delivery) {
    connection.Send(bytes, delivery);
    connection.AwaitAnswers();
    // The first answer may have left the server just ahead of what it sent to the others.
    Settle();
}

int RemotePlayer::Enter(std::string_view room, const RoomOptions& options) {
    Send(EnterRoom{EnterRoom::Mode::JoinOrCreate, std::string(room), options});
    const std::vector<RoomEntered> entered = Take<RoomEntered>();
    number = entered.empty() ? 0 : entered.back().number;
    return number;
}

int RemotePlayer::Spawn(std::string_view templatePath, const Pose& pose) {
    const int viewId = ViewIds::OfObject(number, ++objects);
    Send(SpawnObject{viewId, std::string(templatePath), pose.position, pose.rotation});
    return viewId;
}

void RemotePlayer::Stream(int viewId, const NetValues& values) {
    Send(StateUpdate{viewId, values});
}

std::vector<Notice> RemotePlayer::TakeAll() {
    Settle();
    return std::exchange(received, {});
}

std::optional<DisconnectCause> RemotePlayer::Ending() {
    Settle();
    return connection.Ending();
}

void RemotePlayer::Settle() {
    connection.Send(Encode(Ping{}), Delivery::Reliable);
    connection.AwaitAnswers();
    while (std::optional<Notice> notice = connection.TakeNotice()) {
        received.push_back(std::move(*notice));
    }
}

}  // namespace driftline
