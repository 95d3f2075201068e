#pragma once

#include "engine/render/material.h"

namespace driftline {

enum class Facade { Flats, Loft, Offices, Glass, Shops };

/// A facade's texture holds this many bays side by side, and but for the shops as many floors.
inline constexpr int facadeCells = 8;

/// Windows over the wall's vertex colour. At night some of them are lit.
MaterialPtr FacadeMaterial(Facade facade, bool night);
/// The colour of the sign in that bay of the shops' facade.
Color ShopColor(int bay);

}  // namespace driftline
