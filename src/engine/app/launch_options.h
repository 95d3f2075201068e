#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/net/protocol/address.h"
#include "engine/platform/screen.h"

namespace driftline {

struct LaunchOptions {
    std::string scene;       ///< Empty for the scene with index 0.
    std::string dataFolder;  ///< Empty for the program's default.
    ScreenSize size;
    bool touch = false;
    std::optional<NetAddress> server;
    std::optional<NetAddress> listen;
    std::optional<std::uint64_t> seed;
};

/// The user asked for something that does not exist. The message is one line that says what is allowed.
class UsageError : public std::runtime_error {
public:
    static constexpr int exitStatus = 2;

    using std::runtime_error::runtime_error;
};

}  // namespace driftline
