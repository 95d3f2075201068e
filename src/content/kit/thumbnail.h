#pragma once

#include "engine/core/mesh.h"
#include "engine/render/texture.h"

namespace driftline {

/// A square picture of a vertex-coloured mesh on a clear ground, for a button. The mesh is turned, and then
/// seen along +z. It needs no graphics device.
TexturePtr Thumbnail(const Mesh& mesh, Quat turn, int pixels = 160);

}  // namespace driftline
