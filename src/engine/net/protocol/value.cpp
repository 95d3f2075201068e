/*
 * Checks and cleans values and text that come from other players. The Sound functions reject
 * numbers that would spoil later arithmetic, HaveSameTypes compares lists by type alone, and
 * CleanText rebuilds a text from its acceptable characters.
 */
#include "engine/net/protocol/value.h"

#include <utf8.h>

namespace driftline {
namespace {

constexpr float longestVector = 1e6f;

// Line breaks fall in these ranges, so cleaned text stays on one line.
bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Characters that change how the text around them reads, or show nothing, so that one player's text could
/// pass for another's.
bool IsHidden(char32_t character) {
    const bool marksDirection = character == 0x061C || character == 0x200E || character == 0x200F ||
                                (character >= 0x202A && character <= 0x202E) ||
                                (character >= 0x2066 && character <= 0x2069);
    const bool hasNoWidth = (character >= 0x200B && character <= 0x200D) || character == 0x2060 ||
                            character == 0x180E || character == 0xFEFF;
    return marksDirection || hasNoWidth;
}

}  // namespace

bool IsSound(const NetValue& value) {
    if (const auto* number = std::get_if<float>(&value)) {
        return std::isfinite(*number);
    }
    if (const auto* vector = std::get_if<Vec3>(&value)) {
        // A NaN length fails this comparison too, so it needs no check of its own.
        return vector->Length() <= longestVector;
    }
    const auto* rotation = std::get_if<Quat>(&value);
    return rotation == nullptr || IsFinite(*rotation);
}

bool AreSound(const NetValues& values) {
    return std::ranges::all_of(values, IsSound);
}

bool HaveSameTypes(const NetValues& a, const NetValues& b) {
    // Lists of different lengths are never equal.
    return std::ranges::equal(a, b, {}, &NetValue::index, &NetValue::index);
}

std::string CleanText(std::string_view text, int maxCharacters) {
    std::string clean;
    for (auto next = text.begin(); next != text.end() && maxCharacters > 0;) {
        // Four bytes hold the longest UTF-8 sequence, so each step looks no further. If not even
        // the first character is valid, one byte is skipped.
        const auto validEnd = utf8::find_invalid(next, next + std::min<std::ptrdiff_t>(4, text.end() - next));
        if (validEnd == next) {
            ++next;
        } else if (const char32_t character = utf8::next(next, validEnd);
                   !IsControl(character) && !IsHidden(character)) {
            utf8::append(static_cast<std::uint32_t>(character), std::back_inserter(clean));
            // Only kept characters count: "a", a line break and "b" with a limit of 2 give "ab".
            --maxCharacters;
        }
    }
    return clean;
}

}  // namespace driftline
