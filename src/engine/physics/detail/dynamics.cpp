/*
 * Runs Bullet's world one step at a time and hands its contacts back in terms of colliders. A
 * collider's shape carries its ColliderProxy in the user pointer; the callbacks set in the
 * constructor use it to drop child shapes that may not touch and to give a new contact its
 * material and indexOnBody. ColliderAt later turns that index back into the collider. Scenery gets
 * its broad phase proxy by hand.
 */
#include "engine/physics/detail/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

constexpr int dynamicGroup = 1;
constexpr int fixedGroup = 2;
constexpr int extraContactSearches = 4;
constexpr int pointsThatSuffice = 2;
constexpr float slowestBounce = 2.0f;  ///< Metres a second.
/// Shallow overlaps too are mended by moving the bodies, which unlike pushing them gives them no speed.
constexpr float depthMendedByMoving = 0.0f;
/// The cosine of the angle up to which a contact at a triangle's edge counts as one on its face.
constexpr float seamAgreement = 0.8f;

// The rule with the higher value in Combine wins, so the order of the two colliders is of no
// account. For 0.4 and 0.8, Multiply gives 0.32 and Average 0.6.
float Combined(float a, Combine ruleA, float b, Combine ruleB) {
    switch (std::max(ruleA, ruleB)) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) * 0.5f;
}

const PhysicsMaterial& MaterialOf(const ColliderProxy& collider) {
    static const PhysicsMaterial defaultMaterial;
    return collider.Owner().material ? *collider.Owner().material : defaultMaterial;
}

ColliderProxy* ColliderOf(const btCollisionShape* shape) {
    return static_cast<ColliderProxy*>(shape->getUserPointer());
}

// One of scenery's triangles comes as a shape of its own that belongs to nobody.
const ColliderProxy& ColliderOf(const btCollisionObjectWrapper& side) {
    // Scenery's own shape is the root and carries the pointer. A body's compound has none, and
    // there the child shape in the wrapper has it.
    const ColliderProxy* scenery = ColliderOf(side.getCollisionObject()->getCollisionShape());
    return scenery != nullptr ? *scenery : *ColliderOf(side.getCollisionShape());
}

bool MayTouch(const btCollisionShape* shapeA, const btCollisionShape* shapeB) {
    const ColliderProxy* a = ColliderOf(shapeA);
    const ColliderProxy* b = ColliderOf(shapeB);
    return a == nullptr || b == nullptr || Simulation::Current().filter.Allows(a->Owner(), b->Owner());
}

// The seams between the triangles of a smooth ground would otherwise trip whatever slides over them.
void AlignWithFace(btManifoldPoint& point, const btCollisionObjectWrapper& side) {
    if (side.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
        return;
    }
    btVector3 face;
    static_cast<const btTriangleShape*>(side.getCollisionShape())->calcNormal(face);
    face = side.getWorldTransform().getBasis() * face;
    // The normal may point to either side of the triangle, so the sign is kept. At an agreement of
    // -0.9 it becomes the reversed face, and a depth of 0.1 becomes 0.09, as measured along the
    // new normal. Below 0.8, more than about 37 degrees off, the contact keeps its own normal.
    const float agreement = face.dot(point.m_normalWorldOnB);
    if (std::abs(agreement) > seamAgreement) {
        point.m_normalWorldOnB = face * Sign(agreement);
        point.m_distance1 *= std::abs(agreement);
    }
}

// Bullet calls this only where one of the objects has CF_CUSTOM_MATERIAL_CALLBACK, which AddBody
// sets.
bool CompleteContact(btManifoldPoint& point, const btCollisionObjectWrapper* sideA, int /*partA*/,
                     int /*indexA*/, const btCollisionObjectWrapper* sideB, int /*partB*/, int /*indexB*/) {
    const ColliderProxy& colliderA = ColliderOf(*sideA);
    const ColliderProxy& colliderB = ColliderOf(*sideB);
    AlignWithFace(point, *sideA);
    AlignWithFace(point, *sideB);
    // Bullet's own part or triangle numbers are overwritten. For a compound, indexOnBody must be
    // the child's index, or ColliderAt picks another collider.
    point.m_index0 = colliderA.indexOnBody;
    point.m_index1 = colliderB.indexOnBody;
    const PhysicsMaterial& a = MaterialOf(colliderA);
    const PhysicsMaterial& b = MaterialOf(colliderB);
    point.m_combinedFriction = Combined(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
    point.m_combinedRestitution = Combined(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

}  // namespace

Dynamics::Dynamics() {
    // These three are globals of Bullet and hold for the whole process, not just for this world.
    gCompoundChildShapePairCallback = MayTouch;
    gCompoundCompoundChildShapePairCallback = MayTouch;
    gContactAddedCallback = CompleteContact;
    SearchHullContactsThoroughly();
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_restitutionVelocityThreshold = slowestBounce;
    settings.m_splitImpulsePenetrationThreshold = depthMendedByMoving;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

// With only the first point of a flat face, a car that hits a wall squarely is spun round. Round shapes are
// left out, because the extra points would keep them from coming to rest.
void Dynamics::SearchHullContactsThoroughly() {
    hullContacts.m_numPerturbationIterations = extraContactSearches;
    hullContacts.m_minimumPointsPerturbationThreshold = pointsThatSuffice;
    for (const int other : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, other, &hullContacts);
        dispatcher.registerCollisionCreateFunc(other, CONVEX_HULL_SHAPE_PROXYTYPE, &hullContacts);
    }
}

void Dynamics::AddScenery(btCollisionObject& scenery) {
    scenery.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Bullet skips a pair in which neither object is active, so a sleeping body that lies on
    // scenery costs no narrow phase.
    scenery.forceActivationState(ISLAND_SLEEPING);
    const btCollisionShape& shape = *scenery.getCollisionShape();
    btVector3 low;
    btVector3 high;
    shape.getAabb(scenery.getWorldTransform(), low, high);
    scenery.setBroadphaseHandle(broadphase.createProxy(low, high, shape.getShapeType(), &scenery, fixedGroup,
                                                       dynamicGroup, &dispatcher));
}

void Dynamics::MoveScenery(btCollisionObject& scenery, const btTransform& transform) {
    scenery.setWorldTransform(transform);
    btVector3 low;
    btVector3 high;
    scenery.getCollisionShape()->getAabb(transform, low, high);
    broadphase.setAabb(scenery.getBroadphaseHandle(), low, high, &dispatcher);
}

void Dynamics::RemoveScenery(btCollisionObject& scenery) {
    broadphase.destroyProxy(scenery.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::AddBody(btRigidBody& body, Solidity solidity) {
    const bool dynamic = solidity == Solidity::Dynamic;
    const bool touches = solidity != Solidity::Ghost && body.getCollisionShape()->isCompound();
    // A pair forms only if each side's mask holds the other's group. Dynamic gets group 1 and mask
    // 3, Kinematic group 2 and mask 1, so fixed things never meet each other. Ghost gets mask 0,
    // as does a body whose shape is no compound.
    const int partners = dynamic ? dynamicGroup | fixedGroup : dynamicGroup;
    body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                           (dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    world.addRigidBody(&body, dynamic ? dynamicGroup : fixedGroup, touches ? partners : 0);
}

void Dynamics::ForgetContacts(btRigidBody& body) {
    // The pairs stay but their cached contacts go, so the next step works them out afresh. A body
    // outside the world has no proxy to clean.
    if (body.isInWorld()) {
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &dispatcher);
    }
}

void Dynamics::Step(float seconds) {
    // With no sub-steps allowed, Bullet takes a single step of exactly this length instead of
    // dividing it into fixed ones.
    world.stepSimulation(seconds, 0);
    sceneryBalancer.RebalanceIfGrown(broadphase.m_sets[btDbvtBroadphase::FIXED_SET]);
}

ColliderProxy& Dynamics::ColliderAt(const btCollisionObject& object, int index) {
    const btCollisionShape* shape = object.getCollisionShape();
    return *ColliderOf(shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getChildShape(index)
                                           : shape);
}

}  // namespace driftline
