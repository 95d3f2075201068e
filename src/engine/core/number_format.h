#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driftline {

/// The formats "F0", "F1", ...: halves round away from zero, the separator is a point, and there is no "-0".
std::string FormatFixed(double value, int decimals = 0);

/// "True" or "False".
std::string_view FormatBool(bool value);

/// Empty unless the whole text, surrounding spaces aside, is a finite number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

std::string_view Trimmed(std::string_view text);

}  // namespace driftline
