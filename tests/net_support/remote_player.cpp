#include "net_support/remote_player.h"

#include <thread>
#include <utility>

#include "engine/net/protocol/view_id.h"

namespace driftline {

using namespace net;

namespace {

constexpr double answerSeconds = 5.0;

}  // namespace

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

int RemotePlayer::EnterStreaming(std::string_view room, std::string_view templatePath,
                                 const NetValues& values) {
    connection.Send(Encode(EnterRoom{EnterRoom::Mode::JoinOrCreate, std::string(room)}), Delivery::Reliable);
    const double deadline = SteadySeconds() + answerSeconds;
    for (number = 0; number == 0 && !connection.Ending() && SteadySeconds() < deadline;) {
        connection.Exchange();
        while (std::optional<Notice> notice = connection.TakeNotice()) {
            if (const auto* entered = std::get_if<RoomEntered>(&*notice)) {
                number = entered->number;
            }
            received.push_back(std::move(*notice));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (number == 0) {
        return 0;
    }
    const int viewId = ViewIds::OfObject(number, ++objects);
    const Pose pose;
    connection.Send(Encode(SpawnObject{viewId, std::string(templatePath), pose.position, pose.rotation}),
                    Delivery::Reliable);
    Send(StateUpdate{viewId, values}, Delivery::Unreliable);
    return viewId;
}

void RemotePlayer::Stream(int viewId, const NetValues& values) {
    Send(StateUpdate{viewId, values});
}

std::vector<Notice> RemotePlayer::TakeAll() {
    Settle();
    return std::exchange(received, {});
}

std::vector<Notice> RemotePlayer::TakeArrived() {
    connection.Exchange();
    while (std::optional<Notice> notice = connection.TakeNotice()) {
        received.push_back(std::move(*notice));
    }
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
