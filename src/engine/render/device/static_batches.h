#pragma once

#include <list>
#include <optional>

#include "engine/render/device/device_mesh.h"
#include "engine/render/draw_queue.h"

namespace driftline {

class MeshRenderer;

/// The scenery, merged into one mesh for each material and area.
class StaticBatches {
public:
    /// Merges afresh whichever groups have gained or lost a member.
    void Refresh();
    /// Draw distances count from `eye`; without one they do not count.
    void Submit(DrawQueue& queue, std::optional<Vec3> eye) const;

    /// Around all that casts a shadow.
    const Bounds& CasterBounds() const { return casterBounds; }
    int BatchCount() const;

private:
    /// What renderers must share to be merged.
    struct Kind {
        const Material* material = nullptr;
        int layer = 0;
        bool castsShadows = false;
        float visibleFrom = 0.0f;
        float visibleTo = 0.0f;

        auto operator<=>(const Kind&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    struct Member {
        const MeshRenderer* renderer = nullptr;
        Bounds bounds;
    };

    struct Batch {
        DeviceMesh mesh;
        int triangleCount = 0;
        Bounds bounds;
    };

    struct Group {
        Kind kind;
        std::vector<std::uint64_t> stamps;
        std::weak_ptr<Material> material;
        std::list<Batch> batches;
    };

    static void Divide(std::span<Member> members, Group& group);
    static void Merge(std::span<const Member> members, Batch& batch);
    void MeasureCasters();

    std::uint64_t revision = 0;
    std::vector<Group> groups;  ///< In the order of their first members, so that a picture is repeatable.
    Bounds casterBounds;
};

/// Whether something with those draw distances shows from there.
bool IsInRange(const Bounds& bounds, Vec3 eye, float visibleFrom, float visibleTo);

}  // namespace driftline
