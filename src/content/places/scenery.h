#pragma once

#include "content/kit/shapes.h"
#include "content/places/places.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace driftline {

/// Metres from which things of each size are no longer worth their triangles.
namespace sight {
inline constexpr float detail = 90.0f;
inline constexpr float furniture = 140.0f;
inline constexpr float tree = 230.0f;
}  // namespace sight

/// A shared model that stands on its origin.
struct Prop {
    MeshPtr mesh;
    float visibleTo = infinity;
    Vec3 solidSize{};      ///< Of the box that stops a car; zero for none.
    bool isRound = false;  ///< Then the solid is an upright cylinder as wide as `solidSize.x`.
};

/// Puts up the parts of a place that never move, below one object.
class Scenery {
public:
    Scenery(std::string_view name, TimeOfDay time);

    SceneObject& Root() const { return root; }
    bool IsNight() const { return time == TimeOfDay::Night; }

    /// An empty mesh adds nothing.
    void Add(const MeshPtr& mesh, const MaterialPtr& material, const Pose& pose = {},
             float visibleTo = infinity);
    void Add(const Prop& prop, Vec3 position, float yaw = 0.0f, float scale = 1.0f);
    /// What things stand on. It throws no shadow.
    void AddGround(const MeshBuilder& ground, const MaterialPtr& material);
    /// Paint on the ground.
    void AddMarkings(const MeshBuilder& markings, float visibleTo = sight::furniture);
    /// An unseen box that stands on `foot`.
    SceneObject& AddSolid(Vec3 foot, Vec3 size, float yaw = 0.0f);
    /// Level asphalt at y = 0, walled in so that nobody falls off.
    void AddAsphalt(const Rect& area);

    /// The same in every run.
    RandomSource chance{2024};

private:
    SceneObject& root;
    TimeOfDay time;
};

// Plans are drawn as seen from above: their x is the world's, and their y is its z.

constexpr Vec3 OnGround(Vec2 point, float height = 0.0f) {
    return {point.x, height, point.y};
}

constexpr Rect Inset(const Rect& area, float margin) {
    return {area.corner + Vec2::one * margin, area.size - Vec2::one * (2.0f * margin)};
}

/// One edge of an area. Seen from outside it runs from left to right.
struct Side {
    Vec3 start{};
    Vec3 along{};
    Vec3 outward{};
    float length = 0.0f;
    float yaw = 0.0f;  ///< Of `outward`.

    constexpr Vec3 At(float share, float metresOut = 0.0f) const {
        return start + along * (share * length) + outward * metresOut;
    }
};

std::array<Side, 4> SidesOf(const Rect& area, float height = 0.0f);

void AddLevel(MeshBuilder& builder, const Rect& area, float height, Color color);
/// A painted line on the ground; with a gap, a dashed one.
void AddLine(MeshBuilder& markings, Vec3 from, Vec3 to, float width, Color color, float dash = infinity,
             float gap = 0.0f);
/// A box that stands on the area.
void AddSlab(MeshBuilder& builder, const Rect& area, float bottom, float height, Color color);

}  // namespace driftline
