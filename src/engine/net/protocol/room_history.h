#pragma once

#include <map>
#include <set>

#include "engine/net/protocol/codec.h"

namespace driftline::net {

/// The objects and buffered calls of a room, in order. The server replays it to a late joiner, and a client
/// to itself in a new scene. Each player has an equal share of it, so a full room's replay stays short.
class RoomHistory {
public:
    struct Entry {
        int sender = 0;
        int viewId = 0;
        bool isCall = false;
        Bytes notice;
    };

    /// False, and nothing is kept, unless the id is a free one of the sender's and the sender may have
    /// another object. To make room for it, the sender's oldest calls go.
    bool Add(const Relayed<SpawnObject>& spawn);
    /// Beyond the sender's share their oldest calls go.
    void Add(const Relayed<Call>& call);
    /// Takes the calls on the object's views along.
    void RemoveObject(int rootViewId);
    void RemovePlayer(int number);

    /// The scene's own views are always there.
    bool HasView(int viewId) const;
    const std::vector<Entry>& Entries() const { return entries; }
    /// As counted against the senders' shares.
    std::size_t Bytes() const { return bytes; }

private:
    void Keep(Entry entry);
    bool DropOldestCallOf(int sender);
    void Uncount(const Entry& entry);
    template <class Predicate>
    void EraseIf(Predicate predicate);

    std::vector<Entry> entries;
    std::set<int> objects;
    std::map<int, std::size_t> bytesOf;  ///< By sender.
    std::size_t bytes = 0;
};

}  // namespace driftline::net
