/*
 * Gives each new layer name a number on first use and returns the same number for that name from
 * then on.
 */
#include "engine/scene/layers.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/string_map.h"

namespace driftline {
namespace {

struct LayerNames {
    StringMap<int> numbers{{"Default", Layers::defaultLayer}, {"Ignore Raycast", Layers::ignoreRaycast}};
    int nextFree = 16;
};

}  // namespace

int Layers::Named(std::string_view name) {
    auto& names = PerRun<LayerNames>();
    if (const auto found = names.numbers.find(name); found != names.numbers.end()) {
        return found->second;
    }
    // Numbers 16 to 31 are handed out. After that a new name is not stored, so each request for it
    // logs again and gets the default layer.
    if (names.nextFree == count) {
        Log::Error("There is no layer left for \"{}\".", name);
        return defaultLayer;
    }
    names.numbers.emplace(name, names.nextFree);
    return names.nextFree++;
}

}  // namespace driftline
