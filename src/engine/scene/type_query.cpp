/*
 * Remembers how far the T part lies from a component's address, so that dynamic_cast runs once per
 * type number and later matches only add an offset.
 */
#include "engine/scene/type_query.h"

#include "engine/scene/component.h"

namespace driftline {
namespace {

// An offset may be zero or negative, so both markers sit at the far ends of int.
constexpr int notAskedYet = std::numeric_limits<int>::max();
constexpr int noMatch = std::numeric_limits<int>::min();

}  // namespace

void* TypeQuery::Match(Component& component) {
    if (component.typeNumber >= offsets.size()) {
        offsets.resize(component.typeNumber + 1, notAskedYet);
    }
    char* address = reinterpret_cast<char*>(&component);
    int& offset = offsets[component.typeNumber];
    if (offset == notAskedYet) {
        const char* match = static_cast<char*>(cast(&component));
        offset = match != nullptr ? static_cast<int>(match - address) : noMatch;
    }
    return offset == noMatch ? nullptr : address + offset;
}

}  // namespace driftline
