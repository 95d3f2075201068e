#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

// What surrounds a site in open country. A Vec2 is the world's x and z.
namespace driftline {

void AddLettering(SceneObject& parent, std::string_view text, Vec3 position, float size);
/// A board on two posts that reads for a driver who comes along the given heading.
SceneObject& AddSign(std::string_view text, Vec3 foot, float heading = 0.0f);
/// A low wall, with an unseen one above it that nothing jumps.
void AddFenceAround(const Rect& site);
/// Clumps of pines, which leave the lawn between them open.
void AddGroves(const Rect& site, int count, const std::function<bool(Vec2)>& isFree, RandomSource& random);
/// On an ellipse whose half-axes are `ring`.
void AddHills(Vec2 center, Vec2 ring, RandomSource& random);

}  // namespace driftline
