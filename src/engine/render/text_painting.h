#pragma once

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace driftline {

/// Writes on a picture, for a sign or a decal. The box and the style's size are in its pixels.
void PaintText(Texture& picture, std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace driftline
