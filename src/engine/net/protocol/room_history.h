#pragma once

#include <set>

#include "engine/net/protocol/codec.h"

namespace driftline::net {

/// The objects and buffered calls of a room, in order. The server replays it to a late joiner, and a client
/// to itself in a new scene.
class RoomHistory {
public:
    struct Entry {
        int sender = 0;
        int viewId = 0;
        bool isCall = false;
        Bytes notice;
    };

    /// False, and nothing is kept, unless the id is a free one of the sender's and the sender may have
    /// another object.
    bool Add(const Relayed<SpawnObject>& spawn);
    /// Beyond the sender's allowance their oldest calls go.
    void Add(const Relayed<Call>& call);
    /// Takes the calls on the object's views along.
    void RemoveObject(int rootViewId);
    void RemovePlayer(int number);

    /// The scene's own views are always there.
    bool HasView(int viewId) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::size_t CallBytesOf(int sender) const;

    std::vector<Entry> entries;
    std::set<int> objects;
};

}  // namespace driftline::net
