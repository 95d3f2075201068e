// What a crash does. The frame-by-frame work is in damage_progress.cpp.

#include "vehicle/damage/damage.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/lights.h"
#include "vehicle/get_bounds.h"

namespace driftline {
namespace {

// Scales impulses to handy numbers: a 1350 kg car stopped from 10 m/s takes 13500 N·s, which is
// 1.8. The default minimum of 0.5 is 3750 N·s, and the cap of 10 is 75000.
constexpr float newtonSecondsPerImpulse = 7500.0f;
constexpr float hardestImpulse = 10.0f;
constexpr float dentPerImpulse = 1.0f / 10.0f;  // Metres.
// A fifth of the dent that the same impulse makes: 1.8 shifts a wheel by at most 0.036 m with a
// multiplier of 1.
constexpr float wheelShiftPerImpulse = 1.0f / 50.0f;
constexpr float reachWithoutCollider = 1.0f;

/// 1 at the contact and 0 at the radius.
float Nearness(float distance, float radius) {
    // With a radius of 0.75, a distance of 0.25 gives about 0.67. The test keeps a radius of 0
    // from dividing by zero.
    return radius > 0.0f ? 1.0f - Clamp01(distance / radius) : 0.0f;
}

float DistanceTo(const Bounds& bounds, Vec3 point) {
    return Distance(bounds.ClosestPoint(point), point);
}

}  // namespace

void VKTA_Damage::OnEnable() {
    // Writing itself into the car's slot is what lets the controller pass collisions on to this
    // part.
    if (FindCarOrDisable()) {
        Car()._damage = this;
    }
    // Starts idle, whatever dent or repair was pending when the part was last disabled.
    repairNow = false;
    repaired = true;
    deformingNow = false;
    deformed = true;
    deformationTime = 0.0f;
}

void VKTA_Damage::OnFirstFrame() {
    // Must come before the two checks, whose records are sized by the lists that it fills. When it
    // is switched off, the lists are used as they were set by hand.
    if (automaticInstallation) {
        Install();
    }
    CheckMeshData();
    CheckWheelData();
}

void VKTA_Damage::Install() {
    GetMeshesEditor();
    for (const VKTA_WheelCollider* wheel : Car().AllWheelColliders()) {
        if (wheel != nullptr && wheel->wheelModel) {
            // Meshes under a wheel model are dropped so that Dent does not bend them as bodywork;
            // DamageWheel shifts wheels as a whole.
            std::erase_if(meshFilters, [wheel](const MeshRenderer* filter) {
                return filter->Object().IsWithin(*wheel->wheelModel);
            });
        }
    }
    parts = ToRefs(Car().GetAllInChildren<VKTA_DetachablePart>());
    lights = ToRefs(Car().GetAllInChildren<VKTA_Light>());
    wheels = ToRefs(Car().GetAllInChildren<VKTA_WheelCollider>());
}

void VKTA_Damage::GetMeshesEditor() {
    meshFilters.clear();
    for (MeshRenderer* filter : Car().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Denting needs the vertices on the CPU side, so a mesh that is not readable is reported
        // and left out.
        if (filter->mesh && filter->mesh->isReadable) {
            meshFilters.emplace_back(filter);
        } else if (filter->mesh) {
            Log::Error(
                "Not deformable mesh detected. Mesh of the {} isReadable is false; Read/Write must be "
                "enabled in import settings for this model!",
                filter->Object().Name());
        }
    }
}

void VKTA_Damage::CheckMeshData() {
    // Every filter gets an entry, even one without a mesh, so that one index serves all the lists.
    originalMeshData.assign(meshFilters.size(), {});
    originalNormals.assign(meshFilters.size(), {});
    for (int i = 0; i < Count(meshFilters); ++i) {
        if (meshFilters[i] && meshFilters[i]->mesh) {
            originalMeshData[i].meshVerts = meshFilters[i]->mesh->vertices;
            originalNormals[i] = meshFilters[i]->mesh->normals;
        }
    }
    // The targets start equal to the undamaged shapes, so there is nothing to move until a crash
    // changes them.
    damagedMeshData = originalMeshData;
}

void VKTA_Damage::CheckWheelData() {
    originalWheelData.clear();
    for (const VKTA_WheelCollider* wheel : Car().AllWheelColliders()) {
        // A missing wheel gets a blank pose to keep the records in step with the car's wheel list.
        const Pose pose = wheel != nullptr ? wheel->Object().LocalPose() : Pose{};
        originalWheelData.push_back({pose.position, pose.rotation});
    }
    damagedWheelData = originalWheelData;
}

void VKTA_Damage::OnCollision(const Collision& collision) {
    // The test for contacts also protects the call to `front()` further down.
    if (!IsLive() || collision.contacts.empty() || !damageFilter.Contains(collision.Object().Layer())) {
        return;
    }
    const float measured = collision.impulse.Length() / newtonSecondsPerImpulse;
    // The second test matters when the minimum is set to 0 or less: a contact without impulse must
    // not mark the car as damaged.
    if (measured < minimumCollisionImpulse || measured <= 0.0f) {
        return;
    }
    const float impulse = std::min(measured, hardestImpulse);
    MarkDamaged();
    // Has to be set before the four calls below, which all measure from it. Only the first contact
    // of a collision is used.
    contactPoint = collision.contacts.front();
    if (meshDeformation) {
        DamageMesh(impulse);
    }
    if (wheelDamage) {
        DamageWheel(impulse);
    }
    if (partDamage) {
        DamagePart(impulse);
    }
    if (lightDamage) {
        DamageLight(impulse);
    }
}

void VKTA_Damage::MarkDamaged() {
    repairNow = false;
    repaired = false;
    deformingNow = true;
    deformed = false;
}

Vec3 VKTA_Damage::InwardInCarSpace() const {
    const SceneObject& car = Car().Object();
    // The point lies one metre from the car's origin, on the side away from the contact, so its
    // local coordinates are the inward direction. A contact 2 m straight ahead gives (0, 0, -1), a
    // push to the rear.
    return car.PointToLocal(car.Position() - (contactPoint.point - car.Position()).Normalized());
}

Vec3 VKTA_Damage::NearestVertex(const SceneObject& trans, const MeshRenderer& mf, Vec3 point) {
    if (!mf.mesh || mf.mesh->vertices.empty()) {
        return trans.Position();
    }
    // The point is moved into the mesh's space once, which spares converting each vertex. Squared
    // lengths give the same order without a root.
    const Vec3 local = trans.PointToLocal(point);
    const auto distanceSquared = [local](Vec3 vertex) { return (vertex - local).LengthSquared(); };
    return trans.PointToWorld(*std::ranges::min_element(mf.mesh->vertices, {}, distanceSquared));
}

void VKTA_Damage::DamageMesh(float impulse) {
    const Vec3 point = contactPoint.point;
    // The lists are public and may have changed since the records were taken, so the shorter one
    // sets the bound.
    for (int i = 0; i < std::min(Count(meshFilters), Count(damagedMeshData)); ++i) {
        const MeshRenderer* filter = meshFilters[i];
        // The distance is taken to the mesh as it now stands, while Dent changes the target, which
        // may still be ahead of it.
        if (filter != nullptr && filter->mesh && filter->Object().IsActive() &&
            Distance(point, NearestVertex(filter->Object(), *filter, point)) <= deformationRadius) {
            Dent(i, impulse * deformationMultiplier * dentPerImpulse);
        }
    }
}

// The push is along the car's axes, so a mesh that is to dent inward must not be turned against the car.
void VKTA_Damage::Dent(int filter, float depth) {
    const Vec3 center = meshFilters[filter]->Object().PointToLocal(contactPoint.point);
    const Vec3 push = InwardInCarSpace() * depth;
    const std::vector<Vec3>& undamaged = originalMeshData[filter].meshVerts;
    std::vector<Vec3>& target = damagedMeshData[filter].meshVerts;
    for (std::size_t i = 0; i < target.size(); ++i) {
        // Builds on the target left by earlier crashes, so dents add up. The push fades with
        // distance from the contact: a depth of 0.18 becomes 0.12 at a third of the radius.
        target[i] += push * Nearness(Distance(center, target[i]), deformationRadius);
        // The limit counts from the undamaged place and not from the last crash. At 0.5, a vertex
        // already 0.45 out and pushed 0.18 further the same way is pulled back from 0.63 to 0.5.
        if (maximumDamage > 0.0f && Distance(target[i], undamaged[i]) > maximumDamage) {
            target[i] = undamaged[i] + ClampLength(target[i] - undamaged[i], maximumDamage);
        }
    }
}

void VKTA_Damage::DamageWheel(float impulse) {
    const VKTA_CarController::WheelList& carWheels = Car().AllWheelColliders();
    for (int i = 0; i < std::min(Count(carWheels), Count(damagedWheelData)); ++i) {
        VKTA_WheelCollider* wheel = carWheels[i];
        // Such a wheel is skipped but keeps its index, which the records depend on.
        if (wheel == nullptr || !wheel->IsAttached()) {
            continue;
        }
        const PhysicsWheel& physics = wheel->WheelCollider();
        // Measured to a box around the wheel that grows with its radius, not to the hub alone.
        const float distance =
            DistanceTo({physics.WorldPose().position, Vec3::one * physics.radius}, contactPoint.point);
        if (distance >= wheelDamageRadius) {
            continue;
        }
        const float shift =
            impulse * Nearness(distance, wheelDamageRadius) * wheelDamageMultiplier * wheelShiftPerImpulse;
        Vec3& target = damagedWheelData[i].wheelPosition;
        target += InwardInCarSpace() * shift;
        // Judged by the target, so the wheel comes off in the crash itself and not once it has
        // visibly moved. Shifts add up over crashes; with the default limit 0.25 m is the
        // threshold.
        if (wheelDetachment && maximumDamage > 0.0f &&
            Distance(target, originalWheelData[i].wheelPosition) > maximumDamage * 0.5f) {
            DetachWheel(*wheel);
        }
    }
}

void VKTA_Damage::DetachWheel(VKTA_WheelCollider& wheelCollider) {
    // Keeps a disabled wheel from shedding a copy.
    if (!wheelCollider.IsEnabled() || CarController() == nullptr) {
        return;
    }
    // Comes before the model test, so a wheel without a model stops working too, with nothing left
    // to roll away.
    wheelCollider.WheelCollider().SetEnabled(false);
    if (!wheelCollider.wheelModel) {
        return;
    }
    SceneObject& stray = CopyVisuals(*wheelCollider.wheelModel);
    stray.SetActive(true);
    auto& body = stray.Add<RigidBody>();
    body.interpolate = true;
    // The largest mesh gives the shape for collisions. It is made convex because physics engines
    // commonly demand that of a moving body. A model without a mesh gets a body but no collider.
    if (const MeshRenderer* tyre = VKTA_GetBounds::GetBiggestMesh(stray)) {
        SceneObject& hull = stray.AddChild("Mesh Collider");
        hull.SetPosition(VKTA_GetBounds::GetBoundsCenter(stray));
        AddConvexCollider(hull, tyre->mesh);
    }
}

void VKTA_Damage::DamagePart(float impulse) {
    const Vec3 point = contactPoint.point;
    for (VKTA_DetachablePart* part : parts) {
        if (part == nullptr || !part->Object().IsActive()) {
            continue;
        }
        if (const Collider* collider = part->partCollider) {
            // The force fades with the distance to the collider's box, down to 0 at the radius.
            const float distance = DistanceTo(collider->WorldBounds(), point);
            if (distance <= partDamageRadius) {
                part->OnCollision(impulse * Nearness(distance, partDamageRadius) * partDamageMultiplier);
            }
        } else if (Distance(part->Object().Position(), point) < reachWithoutCollider) {
            // Without a collider only the part's position is known, so a fixed reach applies and
            // the force does not fade.
            part->OnCollision(impulse * partDamageMultiplier);
        }
    }
}

void VKTA_Damage::DamageLight(float impulse) {
    // The lamps come from the car's light manager and not from this part's own `lights`; without a
    // manager none is damaged.
    const VKTA_Lights* switches = Car().Lights();
    if (switches == nullptr) {
        return;
    }
    for (VKTA_Light* lamp : switches->lights) {
        if (lamp != nullptr && lamp->Object().IsActive() &&
            Distance(lamp->Object().Position(), contactPoint.point) < lightDamageRadius) {
            // Each lamp within the radius takes the full impulse, however near it is.
            lamp->OnCollision(impulse * lightDamageMultiplier);
        }
    }
}

}  // namespace driftline
