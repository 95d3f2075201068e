#pragma once

#include "engine/core/per_run.h"
#include "engine/net/protocol/address.h"

namespace driftline {

/// Where Network::Connect finds the service. The defaults suit a test: a built-in service that nobody else
/// meets, and answers that come in the next frame however fast frames run.
struct ServiceSettings {
    /// Without one the game uses whoever listens at `listen`, and hosts the service there if nobody does.
    std::optional<NetAddress> server;
    NetAddress listen{.port = 0};
    /// A frame waits for the service to answer what the frame before it sent. Off wherever frames keep to the
    /// wall clock.
    bool waitForAnswers = true;
};

inline ServiceSettings& StoredServiceSettings() {
    return PerRun<ServiceSettings>();
}

}  // namespace driftline
