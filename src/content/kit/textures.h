#pragma once

#include "engine/render/texture.h"

// Generated pictures, each made once in a run. The shapes are white, to be tinted, and lie in the alpha.
namespace driftline {

/// A round spot that fades to its rim: sparks, glows, pools of light.
TexturePtr SoftDotTexture();
/// A ragged cloud: smoke, dust, flames.
TexturePtr PuffTexture();
/// A rectangle with blurred edges: the shade under a car.
TexturePtr SoftBoxTexture();
/// Grooves that run along v, for skid marks.
TexturePtr TreadTexture();
/// A faint, nearly white mottle that repeats: it makes speed visible on plain ground.
TexturePtr GrainTexture();
/// Two by two squares that repeat.
TexturePtr CheckerTexture(Color first, Color second);
/// One pair of slanted stripes that repeats.
TexturePtr StripeTexture(Color first, Color second);

}  // namespace driftline
