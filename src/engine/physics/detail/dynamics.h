#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/collider_index.h"

namespace driftline {

/// What a body runs into: everything, only the dynamic bodies, or nothing.
enum class Solidity { Dynamic, Kinematic, Ghost };

/// Bullet's world, which finds contacts and solves them together with the joints. Gravity, drag and forces
/// are already in the velocities that it is given.
class Dynamics {
public:
    Dynamics();

    /// Scenery is in the broad phase alone. The world walks its own list of objects several times in a step.
    void AddScenery(btCollisionObject& scenery);
    void MoveScenery(btCollisionObject& scenery, const btTransform& transform);
    void RemoveScenery(btCollisionObject& scenery);

    void AddBody(btRigidBody& body, Solidity solidity);
    void RemoveBody(btRigidBody& body) { world.removeRigidBody(&body); }
    /// For a body that is asleep; the bounds of the others are kept up to date anyway.
    void UpdateBounds(btRigidBody& body) { world.updateSingleAabb(&body); }
    /// Needed before the next step when a body's shapes, or what they may touch, have changed.
    void ForgetContacts(btRigidBody& body);
    void AddConstraint(btTypedConstraint& constraint) { world.addConstraint(&constraint); }
    void RemoveConstraint(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }

    void Step(float seconds);

    int ManifoldCount() const { return dispatcher.getNumManifolds(); }
    const btPersistentManifold& Manifold(int index) const {
        return *dispatcher.getManifoldByIndexInternal(index);
    }
    /// The collider that an object of a manifold touches with, by the point's m_index0 or m_index1.
    static ColliderProxy& ColliderAt(const btCollisionObject& object, int index);

private:
    class World : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    private:
        /// Kinematic bodies are given their velocities too.
        void saveKinematicState(btScalar /*step*/) override {}
    };

    void SearchHullContactsThoroughly();

    btGjkEpaPenetrationDepthSolver depthSolver;
    btConvexConvexAlgorithm::CreateFunc hullContacts{&depthSolver};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &configuration};
    TreeBalancer sceneryBalancer;
};

}  // namespace driftline
