/*
 * Gathers a body's solid colliders into one Bullet compound and works out its centre of mass and
 * inertia, with volume standing for mass. Adding, removing or moving a solid only raises the
 * pending change; Refresh then does the work in a fixed order: measure, shift the centre, replace
 * the compound, arrange its children. What it returns tells the caller how much of the shape has
 * changed.
 */
#include "engine/physics/detail/body_shape.h"

namespace driftline {
namespace {

/// A centre of mass that is worked out from world positions in every step trembles by less than this.
constexpr float unnoticedShift = 0.001f;

float VolumeOf(const ColliderProxy* collider) {
    return collider->Shape().Volume();
}

// Turns Bullet's principal inertia for one kilogram into the body's axes and adds the parallel
// axis term: an arm of (2, 0, 0) adds (0, 4, 4). Only the diagonal of the turned tensor is kept.
Vec3 InertiaPerKilogramAround(Vec3 center, const ColliderProxy& collider) {
    btVector3 principal;
    collider.Shape().Shape().calculateLocalInertia(1.0f, principal);
    const btMatrix3x3 basis = ToBullet(collider.PoseOnBody()).getBasis();
    const btMatrix3x3 turned = basis.scaled(principal) * basis.transpose();
    const Vec3 arm = collider.PoseOnBody().position - center;
    const Vec3 fromArm = Vec3::one * arm.LengthSquared() - Scaled(arm, arm);
    return Vec3{turned[0].x(), turned[1].y(), turned[2].z()} + fromArm;
}

}  // namespace

BodyShape::~BodyShape() {
    for (const auto* colliders : {&solids, &triggers}) {
        // Otherwise a collider that outlives the body would later call Remove on a shape that is
        // gone.
        std::ranges::for_each(*colliders, &ColliderProxy::ForgetBody);
    }
}

void BodyShape::Add(ColliderProxy& collider) {
    if (collider.IsTrigger()) {
        triggers.push_back(&collider);
    } else {
        solids.push_back(&collider);
        change = Change::Replaced;
    }
}

void BodyShape::Remove(ColliderProxy& collider) {
    std::erase(triggers, &collider);
    if (std::erase(solids, &collider) > 0) {
        change = Change::Replaced;
        // It may be the collider that just left; Replace picks again.
        largestSolid = nullptr;
    }
}

BodyShape::Change BodyShape::Refresh(std::optional<Vec3> chosenCenterOfMass) {
    if (change != Change::None) {
        centroid = Centroid();
        MeasureInertia();
    }
    const Vec3 wanted = chosenCenterOfMass.value_or(centroid);
    // Measured from the last accepted centre, so slow drift still counts: after two shifts of 0.6
    // mm the same way, the second one passes the limit.
    if ((wanted - centerOfMass).LengthSquared() > Square(unnoticedShift)) {
        centerOfMass = wanted;
        MarkRearranged();
    }
    if (change == Change::Replaced) {
        Replace();
    }
    if (change != Change::None) {
        Arrange();
    }
    return std::exchange(change, Change::None);
}

btCollisionShape& BodyShape::Bullet() {
    return compound ? static_cast<btCollisionShape&>(*compound) : nothing;
}

Vec3 BodyShape::Centroid() const {
    Vec3 moment;
    float volume = 0.0f;
    for (const ColliderProxy* solid : solids) {
        moment += solid->PoseOnBody().position * VolumeOf(solid);
        volume += VolumeOf(solid);
    }
    // Volumes of 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. Without any volume it is the body's
    // origin.
    return volume > 0.0f ? moment / volume : Vec3::zero;
}

void BodyShape::MeasureInertia() {
    Vec3 inertia;
    float volume = 0.0f;
    for (const ColliderProxy* solid : solids) {
        inertia += InertiaPerKilogramAround(centroid, *solid) * VolumeOf(solid);
        volume += VolumeOf(solid);
    }
    inertiaPerKilogram = volume > 0.0f ? inertia / volume : Vec3::one;
}

void BodyShape::Replace() {
    compound.reset();
    if (solids.empty()) {
        return;
    }
    compound = std::make_unique<btCompoundShape>(true, Count(solids));
    for (ColliderProxy* solid : solids) {
        solid->indexOnBody = compound->getNumChildShapes();
        // The identity is a placeholder, since Refresh goes on to Arrange after every replacement.
        compound->addChildShape(btTransform::getIdentity(), &solid->Shape().Shape());
    }
    largestSolid = *std::ranges::max_element(solids, {}, VolumeOf);
}

void BodyShape::Arrange() {
    for (const ColliderProxy* solid : solids) {
        const Pose& pose = solid->PoseOnBody();
        // Only the last child has the compound's bounds recomputed, when all the others are in
        // place.
        compound->updateChildTransform(solid->indexOnBody,
                                       ToBullet(Pose{pose.position - centerOfMass, pose.rotation}),
                                       solid == solids.back());
    }
}

}  // namespace driftline
