#pragma once

#include <string_view>

namespace driftline {

// Steps over whole characters of UTF-8 text, by byte positions.

constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

constexpr std::size_t CharacterBefore(std::string_view text, std::size_t position) {
    while (position > 0 && !StartsCharacter(text[--position])) {
    }
    return position;
}

constexpr std::size_t CharacterAfter(std::string_view text, std::size_t position) {
    while (position < text.size() && ++position < text.size() && !StartsCharacter(text[position])) {
    }
    return position;
}

}  // namespace driftline
