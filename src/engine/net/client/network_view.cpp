/*
 * Connects the components of one object to the session's Replication, which decides on ids, owners
 * and sending. Outgoing state is gathered from the observed streamers into one stream; incoming
 * state is checked as a whole and then handed to them in the same order. Calls go out through
 * Replication and come back to RunCall, which looks them up by name.
 */
#include "engine/net/client/network_view.h"

#include "engine/core/log.h"
#include "engine/net/client/session.h"

namespace driftline {
namespace {

constexpr int longestLoggedName = 64;

net::Replication& Replication() {
    return net::Session::Current().replication;
}

}  // namespace

NetworkView* NetworkView::Find(int viewId) {
    return Replication().Find(viewId);
}

bool NetworkView::IsMine() const {
    return Replication().OwnerOf(*this) == Network::LocalPlayer().number;
}

const NetworkPlayer* NetworkView::Owner() const {
    // The local player is answered without a search, because out of a room there is no player list
    // to find them in.
    return IsMine() ? &Network::LocalPlayer() : Network::FindPlayer(Replication().OwnerOf(*this));
}

void NetworkView::Observe(StateStreamer& streamer) {
    if (std::ranges::count(observed, &streamer, &Ref<StateStreamer>::Get) == 0) {
        observed.emplace_back(streamer);
    }
}

void NetworkView::CallAll(std::string_view name, const NetValues& arguments) {
    Replication().SendCall(*this, name, arguments, false);
}

void NetworkView::CallAllBuffered(std::string_view name, const NetValues& arguments) {
    Replication().SendCall(*this, name, arguments, true);
}

void NetworkView::OnCreate() {
    createdInFrame = Time::FrameCount();
    if (observed.empty()) {
        observed = ToRefs(Object().GetAll<StateStreamer>());
    }
    // A spawned view has its id by now, and Enrol leaves it as it is.
    Replication().Enrol(*this);
}

void NetworkView::OnDestroy() {
    Replication().Withdraw(*this);
}

NetValues NetworkView::WriteState() const {
    StateStream stream;
    for (const StateStreamer* streamer : observed) {
        if (streamer != nullptr) {
            streamer->WriteState(stream);
        }
    }
    return stream.Values();
}

void NetworkView::ReadState(NetValues values, const MessageInfo& info) {
    // The values are compared with what this view would write itself, so an update from a
    // differently composed set of streamers is dropped whole, before a streamer has read part of
    // it.
    if (!IsLive() || !AreSound(values) || !HaveSameTypes(values, WriteState())) {
        return;
    }
    for (NetValue& value : values) {
        if (auto* rotation = std::get_if<Quat>(&value)) {
            *rotation = rotation->Normalized();
        }
    }
    hasReceivedState = true;
    StateStream stream(std::move(values));
    // Goes through a copy, since a streamer may call Observe while it reads, and a growing vector
    // would invalidate the loop.
    for (StateStreamer* streamer : std::vector(observed)) {
        if (streamer != nullptr) {
            Guarded([&] { streamer->ReadState(stream, info); });
        }
    }
}

void NetworkView::RunCall(std::string_view name, const NetValues& arguments, const MessageInfo& info) {
    bool ran = false;
    const auto found = calls.find(name);
    if (found != calls.end() && found->second.target && AreSound(arguments)) {
        // Copied, so that an operation that registers the same name again does not replace the
        // function while it runs.
        const RegisteredCall call = found->second;
        call.target->Guarded([&] { ran = call.run(arguments, info); });
    }
    if (!ran) {
        Log::Warning("Ignored the call \"{}\" of player {} on \"{}\".", CleanText(name, longestLoggedName),
                     info.sender, Object().Name());
    }
}

NetworkView* NetworkComponent::View() const {
    // Only a view that was found is kept; without one, the search is repeated at the next call.
    if (!view) {
        view = GetInParents<NetworkView>();
    }
    return view;
}

bool NetworkComponent::IsRemoteCopy() const {
    return View() != nullptr && !view->IsMine();
}

}  // namespace driftline
