#include "engine/net/protocol/value.h"

#include <utf8.h>

namespace driftline {
namespace {

constexpr float longestVector = 1e6f;

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

bool IsSound(const NetValue& value) {
    if (const auto* number = std::get_if<float>(&value)) {
        return std::isfinite(*number);
    }
    if (const auto* vector = std::get_if<Vec3>(&value)) {
        return vector->Length() <= longestVector;
    }
    const auto* rotation = std::get_if<Quat>(&value);
    return rotation == nullptr || IsFinite(*rotation);
}

bool AreSound(const NetValues& values) {
    return std::ranges::all_of(values, IsSound);
}

bool HaveSameTypes(const NetValues& a, const NetValues& b) {
    return std::ranges::equal(a, b, {}, &NetValue::index, &NetValue::index);
}

std::string CleanText(std::string_view text, int maxCharacters) {
    std::string clean;
    for (auto next = text.begin(); next != text.end() && maxCharacters > 0;) {
        const auto validEnd = utf8::find_invalid(next, next + std::min<std::ptrdiff_t>(4, text.end() - next));
        if (validEnd == next) {
            ++next;
        } else if (const char32_t character = utf8::next(next, validEnd); !IsControl(character)) {
            utf8::append(static_cast<std::uint32_t>(character), std::back_inserter(clean));
            --maxCharacters;
        }
    }
    return clean;
}

}  // namespace driftline
