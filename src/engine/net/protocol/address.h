#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace driftline {

struct NetAddress {
    static constexpr std::uint16_t defaultPort = 47800;

    std::string host = "127.0.0.1";    ///< A name or an IPv4 address.
    std::uint16_t port = defaultPort;  ///< To listen on, 0 picks a free one.

    /// From "HOST" or "HOST:PORT"; empty for anything else.
    static std::optional<NetAddress> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const NetAddress&) const = default;
};

}  // namespace driftline
