#pragma once

#include "engine/render/texture.h"

namespace driftline {

enum class Shading {
    Matte,
    Glossy,  ///< Adds the sun's highlight and the sky's reflection.
    Unlit,
};

enum class Blending {
    Opaque,
    Alpha,
    Additive,
    Brighten,  ///< Up to doubles what is behind it, as a pool of light would.
};

/// How a surface looks. Its colour is `color` × the vertex colour × the texture. Changes show at once, on
/// everything that shares the material; MeshRenderer::OwnMaterial gives one that is not shared.
struct Material {
    Shading shading = Shading::Matte;
    Blending blending = Blending::Opaque;
    Color color = Color::white;      ///< An opaque material ignores every alpha.
    bool ignoresVertexTint = false;  ///< Takes only the alpha of the vertex colours.

    TexturePtr texture{};
    /// Lays the texture over the colour by its alpha, in place of multiplying: windows on a tinted wall.
    bool textureCovers = false;
    /// Ignores the mesh's uvs and takes the world's x and z, in metres.
    bool mapsFromAbove = false;
    Vec2 uvScale = Vec2::one;
    Vec2 uvOffset{};

    float smoothness = 0.7f;    ///< Glossy only: 0 for a broad highlight, 1 for a tight one.
    float reflectivity = 0.1f;  ///< Glossy only: the share of the sky that shows when it is seen head-on.

    bool emissionEnabled = false;
    Color emissionColor = Color::black;
    /// What brings `emissionColor` to about 1 for a full glow; at 3 or so it burns toward white.
    float emissionScale = 1.0f;
    TexturePtr emissionTexture{};  ///< Multiplies the emission.

    bool doubleSided = false;
    bool isDecal = false;  ///< Wins against the surface that it lies on, and casts no shadow.
    bool fogged = true;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace driftline
