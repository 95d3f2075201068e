#pragma once

#include "content/kit/mesh_builder.h"

/// White meshes for a MeshBuilder to colour and place. Solids are centred on the origin, and round ones stand
/// on the y axis.
namespace driftline::shapes {

/// Each face carries the whole texture, upright on the sides.
Mesh Box(Vec3 size);
Mesh BevelledBox(Vec3 size, float bevel);
/// A box whose top has another width and depth than its bottom, and may be shifted along x and z.
Mesh TaperedBox(Vec2 bottom, Vec2 top, float height, Vec2 topShift = {});
/// A ramp that fills half of the box, rising toward +z.
Mesh Wedge(Vec3 size);

/// Level and facing up; the texture repeats so many times along x and z.
Mesh Plane(Vec2 size, Vec2 repeats = Vec2::one);
/// Upright and facing -z: its texture reads the right way for a viewer who looks along +z.
Mesh Card(Vec2 size);
/// Level and facing up. An inner radius makes it a ring.
Mesh Disc(float radius, int sides = 16, float innerRadius = 0.0f);

Mesh Cylinder(float radius, float height, int sides = 12);
Mesh Cone(float bottomRadius, float topRadius, float height, int sides = 12);
/// With `creaseDegrees` at 0 it is faceted.
Mesh Sphere(float radius, int sides = 12, float creaseDegrees = 70.0f);
/// The height includes both caps.
Mesh Capsule(float radius, float height, int sides = 12);
Mesh Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);

/// A round and a square bar between two points.
Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Mesh Beam(Vec3 from, Vec3 to, Vec2 section);

/// Turns a profile of (radius, height) points about the y axis. Going upward, the surface faces outward.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 16, float creaseDegrees = 50.0f);
/// Gives an outline in x and y a depth along z. It may be concave and run either way round.
Mesh Extrude(std::vector<Vec2> outline, float depth);
/// The same for a side view: the outline is in z and y, and the width runs along x.
Mesh ExtrudeSideView(std::vector<Vec2> outline, float width);
/// A closed skin over convex rings that have the same number of points, in either direction.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings, float creaseDegrees = 40.0f);

}  // namespace driftline::shapes
