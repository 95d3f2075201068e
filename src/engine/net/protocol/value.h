#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/rotation.h"

namespace driftline {

/// What travels in calls, streams and properties. The order of the types is part of the protocol.
using NetValue = std::variant<bool, std::int32_t, float, std::string, Vec3, Quat>;
using NetValues = std::vector<NetValue>;
using NetProperties = std::map<std::string, NetValue, std::less<>>;

/// Properties come from other players, so a missing or wrongly typed one reads as the fallback.
template <class T>
T PropertyOr(const NetProperties& properties, std::string_view key, T fallback = {}) {
    const auto found = properties.find(key);
    const T* value = found != properties.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

/// False for a number that is not finite, and for a vector so long that arithmetic on it would overflow.
bool IsSound(const NetValue& value);
bool AreSound(const NetValues& values);
bool HaveSameTypes(const NetValues& a, const NetValues& b);

/// Valid UTF-8 on one line: without control, direction or zero-width characters, and cut after that many
/// characters.
std::string CleanText(std::string_view text, int maxCharacters);

}  // namespace driftline
