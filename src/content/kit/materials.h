#pragma once

#include "engine/render/material.h"

// The shared materials. Each is made once in a run, so scenery that uses them merges into few draws: change
// one only through MeshRenderer::OwnMaterial. All of them multiply the mesh's vertex colours.
namespace driftline {

/// The default for nearly everything.
MaterialPtr MatteMaterial();
/// For a mesh without vertex colours.
MaterialPtr MatteMaterial(Color color);
/// Matte with a faint grain laid from above, for asphalt, grass and sand. It needs no uvs.
MaterialPtr GroundMaterial();
/// A soft sheen: plastic, painted props, weapons.
MaterialPtr SatinMaterial();
MaterialPtr MetalMaterial();
/// Car paint, which mirrors the sky. The body's vertex colours should be white.
MaterialPtr PaintMaterial(Color color = Color::white);
/// Tinted and see-through. The vertex colours should be white.
MaterialPtr GlassMaterial();
/// Opaque and cheaper, for windows with nothing behind them and for water. The vertex colours give its tint.
MaterialPtr MirrorMaterial();

/// Shows its colours as they are, by day and night: signs, screens, lit windows.
MaterialPtr UnlitMaterial(Color color = Color::white);
/// Lit like any surface, and glows too.
MaterialPtr EmissiveMaterial(Color glow, float strength = 1.5f);
/// A dark lens for a lamp whose script sets the emission; it glows fully at `fullIntensity`.
MaterialPtr LampMaterial(Color lens, float fullIntensity);
/// Unlit and see-through by the colour's and the vertices' alpha: markers, zones, beams.
MaterialPtr TranslucentMaterial(Color color = Color::white);

/// A picture with alpha that lies on another surface.
MaterialPtr DecalMaterial(const TexturePtr& picture);
/// The next four are for quads with uvs 0..1 that lie on the ground.
MaterialPtr ContactShadowMaterial();
MaterialPtr LightPoolMaterial(Color color = Color::white);
/// Warm, and multiplies what it lies on, so that markings show through where a LightPoolMaterial would glow.
MaterialPtr LamplightMaterial();
/// Takes only the alpha of its vertices.
MaterialPtr SkidMaterial(Color color);

/// For particles: puffs that take the scene's light, glowing puffs, and glowing dots or streaks.
MaterialPtr SmokeMaterial();
MaterialPtr FlameMaterial();
MaterialPtr SparkMaterial();

}  // namespace driftline
