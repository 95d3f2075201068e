#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/vector.h"

namespace driftline {

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };

/// From "==", "contains" and so on. Throws SyntaxError.
Comparison ComparisonNamed(std::string_view name);

/// What a probe reads: null, a truth value, a number, a text, or a list of them.
class ProbeValue {
public:
    ProbeValue() = default;
    ProbeValue(bool truth) : value(truth) {}
    ProbeValue(int number) : value(static_cast<double>(number)) {}
    /// Keeps the digits that a person would write, so that 0.3f equals "0.3".
    ProbeValue(float number);
    ProbeValue(std::string text) : value(std::move(text)) {}
    ProbeValue(const char* text) : value(std::string(text)) {}
    ProbeValue(Vec3 point) : value(List{point.x, point.y, point.z}) {}

    template <class Item>
    ProbeValue(const std::vector<Item>& items) : value(List(items.begin(), items.end())) {}

    std::string ToJson() const;
    /// As a script would write it: like JSON, but a text has no quotes.
    std::string ToText() const;

    /// Only numbers have an order, and texts that read as numbers. A list contains its items.
    bool Satisfies(Comparison comparison, std::string_view expected) const;

private:
    using List = std::vector<ProbeValue>;

    bool Equals(std::string_view expected) const;
    bool Contains(std::string_view expected) const;

    std::variant<std::monostate, bool, double, std::string, List> value;
};

}  // namespace driftline
