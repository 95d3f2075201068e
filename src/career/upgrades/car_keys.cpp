/*
 * Builds a car's store keys by joining the root object's name, a fixed word and, for an owned
 * option, its index or colour. Writing and looking up must produce the same string.
 */
#include "career/upgrades/car_keys.h"

#include <fmt/core.h>

#include "engine/core/number_format.h"

namespace driftline::car_key {

std::string Of(const Component& part, std::string_view suffix) {
    return part.Object().Root().Name() + std::string(suffix);
}

// A colour is identified by its channels, alpha included, so the number format is part of the key.
std::string OwnedColor(const Component& part, Color color) {
    return Of(part, selectedColor) + fmt::format("RGBA({0}, {1}, {2}, {3})", FormatFixed(color.r, 3),
                                                 FormatFixed(color.g, 3), FormatFixed(color.b, 3),
                                                 FormatFixed(color.a, 3));
}

// On a root named "Coupe", index 2 gives "CoupeSelectedWheel2".
std::string OwnedWheel(const Component& part, int index) {
    return Of(part, selectedWheel) + std::to_string(index);
}

std::string OwnedSpoiler(const Component& part, int index) {
    return Of(part, selectedSpoiler) + std::to_string(index);
}

std::string OwnedSiren(const Component& part, int index) {
    return Of(part, selectedSiren) + std::to_string(index);
}

std::string OwnedDecal(const Component& part, int index) {
    return Of(part, "Decal_") + std::to_string(index);
}

}  // namespace driftline::car_key
