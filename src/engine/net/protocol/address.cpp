/*
 * Converts a server address between its text form and a host with a port.
 */
#include "engine/net/protocol/address.h"

#include <fmt/core.h>

#include <charconv>

namespace driftline {

std::optional<NetAddress> NetAddress::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    NetAddress address{.host = std::string(text.substr(0, colon))};
    if (address.host.empty() || address.host.find_first_of(" \t/") != std::string::npos) {
        return std::nullopt;
    }
    if (colon != std::string_view::npos) {
        const char* end = text.data() + text.size();
        // The number must fill the rest of the text and fit 16 bits, so "host:", "host:80x" and
        // "host:70000" are refused. Without a colon the default port stays.
        const auto [parsedTo, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        if (error != std::errc{} || parsedTo != end) {
            return std::nullopt;
        }
    }
    return address;
}

std::string NetAddress::ToString() const {
    return fmt::format("{}:{}", host, port);
}

}  // namespace driftline
