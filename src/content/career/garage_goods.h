#pragma once

#include <span>

#include "engine/core/mesh.h"
#include "engine/render/texture.h"

/// What the garage sells. Saved games and other players know a spoiler, a neon, a siren or a decal by its
/// place in its list, so a new one goes at the end.
namespace driftline::garage {

struct Tint {
    std::string_view name;
    Color color;
};

struct Accessory {
    std::string_view name;
    /// Vertex-coloured, standing on its mount, for a car of that width.
    Mesh (*shape)(float width);
};

struct Decal {
    std::string_view name;
    Texture (*draw)();
};

/// As they look on the car.
std::span<const Tint> Paints();
std::span<const Tint> Neons();
std::span<const Accessory> Spoilers();
std::span<const Accessory> Sirens();
std::span<const Decal> Decals();

/// The colour to choose so that the body, which shows its paint darker, gets this look.
Color PaintFor(Color look);
/// Made once a run.
TexturePtr PictureOf(const Decal& decal);

/// From assets/career/garage.json, as in `PriceOf("wheels", "Gold")`.
int PriceOf(std::string_view kind, std::string_view name);
/// The asset "ZK_SelectableWheels". It checks the price list at once, so a broken one stops the start.
void RegisterGoods();

}  // namespace driftline::garage
