#pragma once

#include "engine/net/protocol/value.h"

namespace driftline {

/// Both are stamped by the server.
struct MessageInfo {
    int sender = 0;       ///< The player's number.
    double sentAt = 0.0;  ///< Seconds on the server's clock.
};

/// The values of one update of a view: bool, int, float, std::string, Vec3 or Quat.
class StateStream {
public:
    StateStream() = default;
    explicit StateStream(NetValues received) : values(std::move(received)) {}

    template <class... T>
    void Write(const T&... written) {
        (values.emplace_back(std::in_place_type<T>, written), ...);
    }

    template <class... T>
    void Read(T&... targets) {
        ((targets = std::get<T>(values.at(next++))), ...);
    }

    const NetValues& Values() const { return values; }

private:
    NetValues values;
    std::size_t next = 0;
};

/// A component whose state a NetworkView carries from its owner to the copies.
class StateStreamer {
public:
    /// Writes the same types every time. A copy is asked too, to learn what an update must look like.
    virtual void WriteState(StateStream& stream) const = 0;
    /// Reads all that WriteState writes. An update with a wrong type or count or a number that is not finite
    /// never gets here, and rotations come normalised; any other range is for the reader to check.
    virtual void ReadState(StateStream& stream, const MessageInfo& info) = 0;

protected:
    ~StateStreamer() = default;
};

}  // namespace driftline
