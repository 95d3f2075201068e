/*
 * Converts between numbers and text, reading strictly: leftovers after the number make the result
 * empty.
 */
#include "engine/core/number_format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace driftline {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses "12abc" because parsing stops early, and "inf" and "nan" because from_chars accepts
    // them for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding comes first because formatting alone would turn 2.5 into "2"; this gives "3".
    const double rounded = std::round(value * scale) / scale;
    // With one decimal, -0.04 rounds to negative zero, which is replaced here.
    return fmt::format("{:.{}f}", rounded == 0.0 ? 0.0 : rounded, decimals);
}

std::string_view FormatBool(bool value) {
    return value ? "True" : "False";
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

// The result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

}  // namespace driftline
