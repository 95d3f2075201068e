/*
 * Holds what probes read, writes it as JSON or script text, and compares it with the text a script
 * expects. Satisfies sends equality and containment to their own methods, which depend on the kind
 * of value held, and judges order by numbers alone. AsNumber decides what counts as a number on
 * both sides.
 */
#include "autoplay/probes/probe_value.h"

#include <fmt/format.h>

#include "autoplay/words.h"

namespace driftline {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        // JSON allows no bare control characters in a string. Without the cast, UTF-8 bytes above
        // 127 would be negative where char is signed, and would be escaped as controls.
        if (static_cast<unsigned char>(letter) < ' ') {
            quoted += letter == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<int>(letter));
            continue;
        }
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter;
    }
    return quoted + '"';
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

Comparison ComparisonNamed(std::string_view name) {
    constexpr std::string_view names[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
    const auto* found = std::ranges::find(names, name);
    if (found == std::end(names)) {
        throw SyntaxError(fmt::format("OP must be one of {}, not \"{}\"", fmt::join(names, " "), name));
    }
    // The index becomes the enumerator, so the names must keep the order of Comparison: "<="
    // stands at 3, as LessOrEqual does.
    return static_cast<Comparison>(found - names);
}

ProbeValue::ProbeValue(float number) {
    // JSON has no way to write a number that is not finite. Adding 0 turns -0 into 0.
    const std::string digits = fmt::format("{}", number + 0.0f);
    // Going through the digits stores 0.3f as the double 0.3, where a plain cast would store about
    // 0.3000000119. Infinity and NaN fail AsNumber and stay as text, which ToJson puts in quotes.
    if (const std::optional<double> finite = AsNumber(digits)) {
        value = *finite;
    } else {
        value = digits;
    }
}

std::string ProbeValue::ToJson() const {
    if (const auto* truth = std::get_if<bool>(&value)) {
        return *truth ? "true" : "false";
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return fmt::format("{}", *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Quoted(*text);
    }
    if (const auto* list = std::get_if<List>(&value)) {
        std::vector<std::string> items;
        std::ranges::transform(*list, std::back_inserter(items), &ProbeValue::ToJson);
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
    return "null";
}

std::string ProbeValue::ToText() const {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : ToJson();
}

bool ProbeValue::Satisfies(Comparison comparison, std::string_view expected) const {
    const std::optional<double> left = AsNumber(ToText());
    const std::optional<double> right = AsNumber(expected);
    // Where either side is no number the two are unordered, and all four order tests below are
    // false: "abc" is neither less than 5 nor at least 5.
    const std::partial_ordering order = left && right ? *left <=> *right : std::partial_ordering::unordered;
    switch (comparison) {
        case Comparison::Equal: return Equals(expected);
        case Comparison::NotEqual: return !Equals(expected);
        case Comparison::Less: return std::is_lt(order);
        case Comparison::LessOrEqual: return std::is_lteq(order);
        case Comparison::Greater: return std::is_gt(order);
        case Comparison::GreaterOrEqual: return std::is_gteq(order);
        case Comparison::Contains: return Contains(expected);
    }
    return false;
}

bool ProbeValue::Equals(std::string_view expected) const {
    if (const auto* number = std::get_if<double>(&value)) {
        // Compares values, not spellings, so 2 equals "2.0". Text that is no number gives an empty
        // optional, which equals no number.
        return AsNumber(expected) == *number;
    }
    if (std::holds_alternative<List>(value)) {
        return WithoutSpaces(ToJson()) == WithoutSpaces(std::string(expected));
    }
    return ToText() == expected;
}

bool ProbeValue::Contains(std::string_view expected) const {
    if (const auto* list = std::get_if<List>(&value)) {
        // Whole items must match: a list of 12 and 30 contains "12" but not "1".
        return std::ranges::any_of(*list,
                                   [expected](const ProbeValue& item) { return item.Equals(expected); });
    }
    // Null contains nothing, although its text is "null". Numbers are searched by their digits, so
    // 125 contains "25".
    return !std::holds_alternative<std::monostate>(value) && ToText().find(expected) != std::string::npos;
}

}  // namespace driftline
