/*
 * Merges scenery that shares a material, layer, shadow flag and draw distances into batches by
 * area, and puts those in view on a draw queue. Refresh sorts the renderers into groups, takes
 * over the batches of groups whose stamps are unchanged, has the others divided and merged, and
 * then measures the shadow casters. Submit reads what Refresh has left, so a change in the scenery
 * shows only after the next Refresh.
 */
#include "engine/render/device/static_batches.h"

#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

/// A draw costs about as much as a few hundred triangles, so smaller batches would not pay for their culling.
constexpr int batchTriangles = 1500;
/// Metres. An area this small is never divided.
constexpr float smallestArea = 12.0f;

}  // namespace

// The range is half open, so of two things with the same bounds, one shown from 0 to 50 and one
// from 50 to 200, just the second shows at exactly 50.
bool IsInRange(const Bounds& bounds, Vec3 eye, float visibleFrom, float visibleTo) {
    const float distance = Distance(bounds.ClosestPoint(eye), eye);
    return distance >= visibleFrom && distance < visibleTo;
}

void StaticBatches::Refresh() {
    const RenderScene& scene = RenderScene::Current();
    // The exchange stores the new revision while the old one is compared, so a repeated call ends
    // here.
    if (std::exchange(revision, scene.SceneryRevision()) == scene.SceneryRevision()) {
        return;
    }
    // Gives the index of a kind in both `fresh` and `members`, which must grow in step. An index
    // stays good when the vectors reallocate, where a pointer would not.
    std::map<Kind, std::size_t> places;
    std::vector<Group> fresh;
    std::vector<std::vector<Member>> members;
    for (const Drawable& drawable : scene.scenery) {
        const auto& renderer = static_cast<const MeshRenderer&>(drawable);
        if (!renderer.mesh || !renderer.material) {
            continue;
        }
        const Kind kind{renderer.material.get(), renderer.Object().Layer(), renderer.castsShadows,
                        renderer.visibleFrom, renderer.visibleTo};
        const auto [place, isNew] = places.try_emplace(kind, fresh.size());
        if (isNew) {
            fresh.push_back({.kind = kind, .material = renderer.material});
            members.emplace_back();
        }
        // Stamps are kept in scene order and compared as a whole list, so a changed order also
        // makes a group merge again.
        fresh[place->second].stamps.push_back(renderer.staticStamp);
        members[place->second].push_back({&renderer, renderer.WorldBounds()});
    }
    for (Group& old : groups) {
        const auto place = places.find(old.kind);
        if (place != places.end() && fresh[place->second].stamps == old.stamps) {
            fresh[place->second].batches = std::move(old.batches);
        }
    }
    groups = std::move(fresh);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A group exists only because a renderer was put in it, so its members are never empty
        // here, as Divide and Merge need for their `front()`.
        if (groups[i].batches.empty()) {
            Divide(members[i], groups[i]);
        }
    }
    MeasureCasters();
}

// Halves the members by area until a part is small enough, then merges that part into a new batch.
// With a reach of 100 m, a part 80 m wide is divided even if it has few triangles, because 80 is
// more than half of 100.
void StaticBatches::Divide(std::span<Member> members, Group& group) {
    int triangles = 0;
    // The area spans the members' centres, not their full extent, because the cut below sorts them
    // by centre.
    Bounds area{members.front().bounds.center};
    for (const Member& member : members) {
        triangles += member.renderer->mesh->TriangleCount();
        area.Include(member.bounds.center);
    }
    // A batch comes and goes as a whole, so one with a draw distance must be small beside that distance.
    const float reach = group.kind.visibleFrom > 0.0f ? group.kind.visibleFrom : group.kind.visibleTo;
    const float width = std::max(area.Size().x, area.Size().z);
    // Written as a negation so that a width that is not a number ends in a merge, not in more
    // dividing.
    if (!(width > smallestArea) || (triangles <= batchTriangles && width <= reach * 0.5f)) {
        Merge(members, group.batches.emplace_back());
        return;
    }
    const Vec3 axis = area.extents.x > area.extents.z ? Vec3::right : Vec3::forward;
    const auto isBefore = [&](const Member& member) {
        return Dot(member.bounds.center - area.center, axis) < 0.0f;
    };
    // Reorders the caller's members in place, so both halves are views of the same storage. Being
    // stable, it keeps the scene order within each half.
    const auto cut = std::stable_partition(members.begin(), members.end(), isBefore);
    // With all members on one side, the next call would get the same span again and never end.
    if (cut == members.begin() || cut == members.end()) {
        Merge(members, group.batches.emplace_back());
        return;
    }
    Divide({members.begin(), cut}, group);
    Divide({cut, members.end()}, group);
}

void StaticBatches::Merge(std::span<const Member> members, Batch& batch) {
    PackedMesh packed;
    batch.bounds = members.front().bounds;
    for (const Member& member : members) {
        const SceneObject& object = member.renderer->Object();
        packed.Append(*member.renderer->mesh, object.WorldPose(), object.WorldScale());
        batch.bounds.Include(member.bounds);
    }
    batch.triangleCount = Count(packed.indices) / 3;
    batch.mesh.Upload(packed);
}

void StaticBatches::MeasureCasters() {
    std::vector<Vec3> corners;
    for (const Group& group : groups) {
        for (const Batch& batch : group.batches) {
            // Flat batches are left out here just as DrawQueue drops flat items from shadows.
            if (group.kind.castsShadows && !IsFlat(batch.bounds)) {
                corners.insert(corners.end(), {batch.bounds.Low(), batch.bounds.High()});
            }
        }
    }
    casterBounds = corners.empty() ? Bounds{} : Bounds::Around(corners);
}

void StaticBatches::Submit(DrawQueue& queue, std::optional<Vec3> eye) const {
    const View& view = queue.CurrentView();
    for (const Group& group : groups) {
        const Kind& kind = group.kind;
        // The kind holds a bare pointer to the material, so the weak reference must be tested
        // before that pointer goes into the queue.
        if (group.material.expired() || !view.layers.Contains(kind.layer) ||
            (queue.IsForShadows() && !kind.castsShadows)) {
            continue;
        }
        for (const Batch& batch : group.batches) {
            if (view.Sees(batch.bounds) &&
                (!eye || IsInRange(batch.bounds, *eye, kind.visibleFrom, kind.visibleTo))) {
                // The queue gets the address of the mesh. List nodes stay put when a group is
                // moved, but a Refresh that merges the group again destroys them, so the queue
                // must be drawn before that.
                queue.Add({.deviceMesh = &batch.mesh,
                           .triangleCount = batch.triangleCount,
                           .material = kind.material,
                           .bounds = batch.bounds});
            }
        }
    }
}

int StaticBatches::BatchCount() const {
    int count = 0;
    for (const Group& group : groups) {
        count += Count(group.batches);
    }
    return count;
}

}  // namespace driftline
