#pragma once

#include <utf8cpp/utf8.h>

#include <string>

namespace driftline {

/// A name such as anyone online may choose, different for every index: characters that no font has (of the
/// later planes of ideographs), some that only a rare font has (ideographs, emoji with skin tones and
/// joiners), stacked marks, and bidi and zero-width ones.
inline std::string RareName(int index) {
    const auto i = static_cast<char32_t>(index);
    std::u32string name{0x20000 + 3 * i, 0x20001 + 3 * i, 0x20002 + 3 * i, 0x30000 + i};
    for (char32_t k = 0; k < 4; ++k) {
        name += 0x4E00 + (4 * i + k) % 0x5200;
    }
    name += {0x1F469, 0x1F3FB + i % 5, 0x200D, 0x1F300 + i % 0x300, U'e'};
    for (char32_t k = 0; k < 4; ++k) {
        name += 0x0300 + (i + 17 * k) % 0x70;
    }
    name += {0x202E, 0x05D0 + i % 27, 0x0627 + i % 20, 0x2069, 0x200B, 0x2060, 0xFEFF};
    std::string text;
    utf8::utf32to8(name.begin(), name.end(), std::back_inserter(text));
    return text;
}

}  // namespace driftline
