#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace driftline {

/// Paints a white line drawing on a clear ground. The description lists strokes, separated by ";", on a
/// square of 24 units whose y runs downward. Angles are degrees clockwise from the top.
///
///     line x y x y ...    loop x y x y ...    poly x y x y ...    open, closed and filled
///     ring x y r          arc x y r from to   disc x y r
///     frame x y w h r     box x y w h r                           rounded: outlined and filled
///     pen width                                                   for what follows; 2.2 at first
///
/// "cut" before a stroke erases with it. Throws std::logic_error for a description that makes no sense.
Texture Sketch(std::string_view description, int pixels);

}  // namespace driftline
