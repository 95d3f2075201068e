#pragma once

#include "engine/net/protocol/codec.h"

namespace driftline::net {

/// All that the service does to the world outside it. None of it calls back into the service.
class Outlet {
public:
    virtual void Send(PeerId peer, ByteView bytes, Delivery delivery) = 0;
    virtual void Close(PeerId peer, DisconnectCause cause) = 0;
    virtual void Report(const std::string& line) = 0;

    void Tell(PeerId peer, const Notice& notice) { Send(peer, Encode(notice), Delivery::Reliable); }

protected:
    ~Outlet() = default;
};

/// Thrown at a request that no honest client makes. Its sender is dropped.
struct Violation {
    std::string_view reason;
};

inline void Demand(bool condition, std::string_view violation) {
    if (!condition) {
        throw Violation{violation};
    }
}

}  // namespace driftline::net
