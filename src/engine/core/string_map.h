#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace driftline {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map that is searched with a string_view, and so without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

template <class Value>
Value& FindOrAdd(StringMap<Value>& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace driftline
