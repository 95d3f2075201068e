#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driftline {

using ByteString = std::vector<std::uint8_t>;

/// The standard alphabet, padded with '='.
std::string ToBase64(const ByteString& bytes);
/// Empty for a text that is not padded Base64.
std::optional<ByteString> FromBase64(std::string_view text);

}  // namespace driftline
