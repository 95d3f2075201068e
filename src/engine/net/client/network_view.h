#pragma once

#include "engine/net/client/remote_call.h"
#include "engine/net/protocol/room.h"
#include "engine/scene/component.h"

namespace driftline {

namespace net {
class Replication;
}

/// Gives its object one identity and one owner across a room. A view made by Network::Spawn belongs to the
/// player who spawned it. Any other is the scene's own: it belongs to the master and is known by the names of
/// its object and that object's ancestors. Out of a room every view is the local player's.
class NetworkView : public Component {
public:
    enum class Sync { Off, Reliable, Unreliable };
    /// The service itself never hands an object over; the option tells components whether they may rely on
    /// it.
    enum class Ownership { Fixed, Transferable };

    /// Streamed in this order. Left empty, it takes every StateStreamer of the object when it is created.
    std::vector<Ref<StateStreamer>> observed;
    Sync sync = Sync::Unreliable;
    Ownership ownership = Ownership::Fixed;

    /// Null for an unknown id.
    static NetworkView* Find(int viewId);

    /// A spawned view knows its id and owner before any component of its object is created.
    int ViewId() const { return viewId; }
    bool IsMine() const;
    /// Null when the owner has left.
    const NetworkPlayer* Owner() const;

    /// Does nothing for one that is observed already.
    void Observe(StateStreamer& streamer);
    bool HasReceivedState() const { return hasReceivedState; }

    /// Makes an operation callable by name, usually from OnCreate. Its parameters are bool, int, float,
    /// std::string, Vec3 or Quat, and may end with a MessageInfo. Any player of the room can call it.
    template <class Self, class... Parameters>
    void RegisterCall(std::string_view name, Self& self, void (Self::*operation)(Parameters...)) {
        calls[std::string(name)] = {self, remote_call::Make(self, operation)};
    }

    /// Reaches everybody in the room, the sender too, in a later frame and in the same order for all. Out of
    /// a room it runs here at once.
    void CallAll(std::string_view name, const NetValues& arguments = {});
    /// Also reaches those who join later, until the sender leaves.
    void CallAllBuffered(std::string_view name, const NetValues& arguments = {});

private:
    friend class net::Replication;

    struct RegisteredCall {
        Ref<Component> target;
        RemoteCall run;
    };

    void OnCreate() override;
    void OnDestroy() override;

    NetValues WriteState() const;
    void ReadState(NetValues values, const MessageInfo& info);
    void RunCall(std::string_view name, const NetValues& arguments, const MessageInfo& info);

    std::map<std::string, RegisteredCall, std::less<>> calls;
    int viewId = 0;
    std::int64_t createdInFrame = 0;
    bool hasReceivedState = false;
};

/// The base of a component that works with the view of its object or of an ancestor.
class NetworkComponent : public Component {
public:
    /// Null when there is none, as on a car that is used offline.
    NetworkView* View() const;
    /// It has a view, and that view is another player's.
    bool IsRemoteCopy() const;

private:
    mutable Ref<NetworkView> view;
};

}  // namespace driftline
