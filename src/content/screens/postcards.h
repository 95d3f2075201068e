#pragma once

#include "engine/render/texture.h"

namespace driftline {

enum class Postcard { City, Harbour, CityNight };

inline constexpr Vec2 postcardSize{720.0f, 440.0f};

/// A flat illustration of a level, `postcardSize` pixels large.
TexturePtr PostcardOf(Postcard subject);

}  // namespace driftline
