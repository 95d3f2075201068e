// How a car takes on its damaged shape, and leaves it again.

#include "engine/render/mesh_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/lights.h"

namespace driftline {
namespace {

// Because the share is taken of what is left of the gap, movement is quick at first and then
// slows. A frame of 0.02 s closes 0.1 of the remaining gap, and a frame of 0.2 s or more closes it
// whole.
constexpr float gapClosedPerSecond = 5.0f;
// In seconds. About 0.7% of the gap is still open after this time at the rate above, which is
// where a gradual deformation stops.
constexpr float longestDeformation = 1.0f;

// A mesh that is in shape is left alone, and so stays shared with every other car.
bool DiffersFrom(const MeshRenderer* filter, const std::vector<Vec3>& shape) {
    // The size check also protects MoveMeshToward, which indexes the mesh by the target's size. A
    // mesh with another number of vertices is reported as not differing, so it is left alone.
    return filter != nullptr && filter->mesh && filter->mesh->vertices.size() == shape.size() &&
           filter->mesh->vertices != shape;
}

// The target is returned as it stands, without arithmetic, so that the exact comparison in
// DiffersFrom then finds the vertices equal.
Vec3 Closed(Vec3 current, Vec3 target, float share) {
    return share >= 1.0f ? target : Lerp(current, target, share);
}

}  // namespace

void VKTA_Damage::OnFrame() {
    if (!repaired && repairNow) {
        RepairStep();
    }
    if (deformingNow && !deformed) {
        DeformStep();
    }
}

float VKTA_Damage::ShareOfGapThisFrame() const {
    return deformationMode == DeformationMode::Fast ? 1.0f : Time::Delta() * gapClosedPerSecond;
}

// Ends by mode or by time, and ignores what the two movers return. Fast finishes in the frame it
// starts, since its share is 1.
void VKTA_Damage::DeformStep() {
    deformationTime += Time::Delta();
    for (int i = 0; i < Count(damagedMeshData); ++i) {
        MoveMeshToward(i, damagedMeshData[i].meshVerts);
    }
    for (int i = 0; i < Count(damagedWheelData); ++i) {
        MoveWheelToward(i, damagedWheelData[i].wheelPosition);
    }
    deformed = deformationMode == DeformationMode::Fast || deformationTime > longestDeformation;
    if (deformed) {
        deformingNow = false;
        deformationTime = 0.0f;
    }
}

// This and the next give true when what they moved is now within the tolerance.
bool VKTA_Damage::MoveMeshToward(int filter, const std::vector<Vec3>& target) {
    // A missing or unmatched mesh counts as in place, or a repair would wait for it without end.
    if (!HasIndex(meshFilters, filter) || !DiffersFrom(meshFilters[filter], target)) {
        return true;
    }
    // Asked for only after the check above, because from here on the mesh is this car's own and no
    // longer shared.
    Mesh& mesh = meshFilters[filter]->OwnMesh();
    const float share = ShareOfGapThisFrame();
    float widestGapSquared = 0.0f;
    for (std::size_t i = 0; i < target.size(); ++i) {
        mesh.vertices[i] = Closed(mesh.vertices[i], target[i], share);
        // Measured after the move, so the result tells what is still open. Squares are compared at
        // the end, which spares a root for each vertex.
        widestGapSquared = std::max(widestGapSquared, (target[i] - mesh.vertices[i]).LengthSquared());
    }
    if (recalculateNormals) {
        mesh.RecalculateNormals();
    }
    if (recalculateBounds) {
        mesh.RecalculateBounds();
    }
    mesh.MarkChanged();
    return widestGapSquared < Square(minimumVertDistanceForDamagedMesh);
}

bool VKTA_Damage::MoveWheelToward(int wheel, Vec3 target) {
    const VKTA_CarController::WheelList& carWheels = Car().AllWheelColliders();
    if (!HasIndex(carWheels, wheel) || !carWheels[wheel]) {
        return true;
    }
    SceneObject& mount = carWheels[wheel]->Object();
    mount.SetLocalPosition(Closed(mount.LocalPosition(), target, ShareOfGapThisFrame()));
    return Distance(mount.LocalPosition(), target) < minimumVertDistanceForDamagedMesh;
}

// Both results are stored before they are combined, so that wheels move even while meshes are
// unfinished. Parts and lights are repaired on each step but have no say in when the repair ends.
void VKTA_Damage::RepairStep() {
    const bool meshesMended = RepairMeshes();
    const bool wheelsMended = RepairWheels();
    RepairPartsAndLights();
    repaired = meshesMended && wheelsMended;
    if (repaired) {
        repairNow = false;
        RestoreUndamagedMeshes();
    }
}

bool VKTA_Damage::RepairMeshes() {
    bool mended = true;
    for (int i = 0; i < std::min(Count(meshFilters), Count(originalMeshData)); ++i) {
        const std::vector<Vec3>& undamaged = originalMeshData[i].meshVerts;
        // The call stands left of the &&. The other way round, one unfinished mesh would keep the
        // later ones from moving in this frame.
        mended = MoveMeshToward(i, undamaged) && mended;
        // The recorded damage follows the mesh back. DeformStep uses it as its target, and would
        // otherwise pull a half-mended mesh out to its old dents.
        damagedMeshData[i].meshVerts =
            DiffersFrom(meshFilters[i], undamaged) ? meshFilters[i]->mesh->vertices : undamaged;
    }
    return mended;
}

bool VKTA_Damage::RepairWheels() {
    const VKTA_CarController::WheelList& carWheels = Car().AllWheelColliders();
    bool mended = true;
    for (int i = 0; i < std::min(Count(carWheels), Count(originalWheelData)); ++i) {
        if (VKTA_WheelCollider* wheel = carWheels[i]) {
            mended = MoveWheelToward(i, originalWheelData[i].wheelPosition) && mended;
            damagedWheelData[i].wheelPosition = wheel->Object().LocalPosition();
            // Rotation, collider and tyre are restored at once and again on each step; only the
            // position is eased.
            wheel->Object().SetLocalRotation(Quat::identity);
            wheel->WheelCollider().SetEnabled(true);
            wheel->Inflate();
        }
    }
    return mended;
}

void VKTA_Damage::RepairPartsAndLights() {
    // Empty references go first, since OnRepair is called through each entry that remains.
    EraseEmpty(parts);
    std::ranges::for_each(parts, &VKTA_DetachablePart::OnRepair);
    if (VKTA_Lights* switches = Car().Lights()) {
        EraseEmpty(switches->lights);
        std::ranges::for_each(switches->lights, &VKTA_Light::OnRepair);
    }
}

// Closes what the tolerance left open. Normals are compared too, because recalculated ones can
// differ from the originals even where the vertices already match. Meshes that match in both are
// not touched, and so do not get a copy of their own.
void VKTA_Damage::RestoreUndamagedMeshes() {
    damagedMeshData = originalMeshData;
    for (int i = 0; i < std::min(Count(meshFilters), Count(originalMeshData)); ++i) {
        MeshRenderer* filter = meshFilters[i];
        const std::vector<Vec3>& undamaged = originalMeshData[i].meshVerts;
        const bool isKnown =
            filter != nullptr && filter->mesh && filter->mesh->vertices.size() == undamaged.size();
        if (isKnown && (filter->mesh->vertices != undamaged || filter->mesh->normals != originalNormals[i])) {
            Mesh& mesh = filter->OwnMesh();
            mesh.vertices = undamaged;
            mesh.normals = originalNormals[i];
            mesh.MarkChanged();
        }
    }
}

}  // namespace driftline
