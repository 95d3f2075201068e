/*
 * Rewrites the shared axis definition in place; running it twice restores it, so calls must come
 * in pairs.
 */
#include "world/bike/inverted_axis.h"

#include "engine/input/named_axes.h"

namespace driftline {

void InvertedAxis::Invert() const {
    AxisDefinition definition = Axes().Definition(axis);
    std::swap(definition.negative, definition.positive);
    definition.scale = -definition.scale;
    Axes().Define(axis, definition);
}

}  // namespace driftline
