#pragma once

#include "content/cars/grounds.h"
#include "engine/scene/template.h"

namespace driftline {

class ParticleEmitter;

/// Smoke on asphalt, and dust or clippings elsewhere.
Template TyreDustTemplate(Ground ground);
Template SkidMarksTemplate(Ground ground);

Template ImpactSparksTemplate();
Template ScrapeSparksTemplate();
Template RimSparksTemplate();

/// A tail pipe, which blows along its forward axis.
Template ExhaustTemplate();
/// Just the flame of one.
ParticleEmitter& AddExhaustFlame(SceneObject& object);

}  // namespace driftline
