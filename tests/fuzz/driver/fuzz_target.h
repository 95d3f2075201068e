#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// A fuzzer is one source that defines the two functions below; the driver supplies main.
namespace driftline::fuzz {

using Piece = std::vector<std::uint8_t>;
/// The pieces are what a decoder gets one after another: the packets of a session, or just one text.
using Input = std::vector<Piece>;

/// Valid inputs, which between them should reach every branch worth attacking.
std::vector<Input> Seeds();
/// Must keep nothing from one call to the next. A crash, a sanitizer report, an exception or a failed Check
/// is a finding.
void Run(const Input& input);

void Check(bool holds, std::string_view what);

inline Piece ToPiece(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace driftline::fuzz
