/*
 * Sets the course that both sides of a car comparison drive, and measures one against the other.
 * BulletCars builds a Bullet world with a ground plane and a grid of ray-cast vehicles, and its
 * Step keeps them near one speed on a fixed steering angle. CompareInTurns warms both fleets up,
 * times one step of each per iteration and reports medians, their ratio and the final speeds. Our
 * fleet is a template parameter that needs just Step and Speed.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <deque>

#include "engine/physics/detail/bullet_math.h"
#include "support/wheel_rig.h"

/// The course and the yardstick of the car benchmarks: a grid of cars, each driving its own circle.
namespace driftline::circling {

inline constexpr float step = 0.02f;
// At 0.02 s a step this is 10 simulated seconds, in which the cars settle and gather speed before
// anything is timed.
inline constexpr int warmUpSteps = 500;
inline constexpr float spacing = 50.0f;
inline constexpr float circlingSpeed = 8.0f;
inline constexpr float steerAngle = 15.0f;
inline constexpr float driveTorque = 300.0f;
inline constexpr Vec3 groundSize{2000.0f, 2.0f, 2000.0f};

// Eight cars to a row, 50 apart: car 10 has column 2 and row 1, and so starts at (100, 0, 50).
inline Pose StartOf(int car) {
    return {Vec3{static_cast<float>(car % 8), 0.0f, static_cast<float>(car / 8)} * spacing};
}

/// Bullet's ray-cast vehicles, with no engine around them.
class BulletCars {
public:
    explicit BulletCars(int count) {
        world.setGravity({0.0f, -9.81f, 0.0f});
        // The plane lies 1 above its body's origin and the body sits 1 down, so the surface is at
        // height 0. Mass 0 makes the body static.
        AddBody(0.0f, groundShape, {Vec3::down});
        // Bullet takes a body's origin as its centre of mass, so the box is shifted inside the
        // compound instead. It must be in place before AddCar, which works out the inertia from
        // the compound.
        carShape.addChildShape(ToBullet(Pose{WheelRig::center - WheelRig::centerOfMass}), &hullShape);
        for (int i = 0; i < count; ++i) {
            AddCar({StartOf(i).position + WheelRig::centerOfMass});
        }
    }

    void Step() {
        for (btRaycastVehicle& car : cars) {
            const bool slow = car.getRigidBody()->getLinearVelocity().length() < circlingSpeed;
            // Bullet keeps an engine force until it is replaced, so a car that is fast enough has
            // to be given 0.
            car.applyEngineForce(slow ? driveTorque / WheelRig::radius : 0.0f, 2);
            car.applyEngineForce(slow ? driveTorque / WheelRig::radius : 0.0f, 3);
        }
        // With 0 as the most substeps, Bullet advances by exactly this step and does not divide it
        // into ticks of its own.
        world.stepSimulation(step, 0);
    }

    float Speed() const { return cars.front().getRigidBody()->getLinearVelocity().length(); }

private:
    btRigidBody& AddBody(float mass, btCollisionShape& shape, const Pose& pose) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(ToBullet(pose));
        world.addRigidBody(&body);
        return body;
    }

    void AddCar(const Pose& pose) {
        btRigidBody& body = AddBody(WheelRig::mass, carShape, pose);
        body.setActivationState(DISABLE_DEACTIVATION);
        btRaycastVehicle::btVehicleTuning tuning;
        // Bullet multiplies stiffness and damping by the chassis mass, so the rates are divided by
        // it here.
        tuning.m_suspensionStiffness = 45000.0f / WheelRig::mass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2500.0f / WheelRig::mass;
        btRaycastVehicle& car = cars.emplace_back(tuning, &body, &raycaster);
        car.setCoordinateSystem(0, 1, 2);
        for (const Vec3 mount : WheelRig::mounts) {
            const bool front = mount.z > 0.0f;
            car.addWheel(ToBullet(mount - WheelRig::centerOfMass), {0, -1, 0}, {-1, 0, 0}, WheelRig::travel,
                         WheelRig::radius, tuning, front)
                .m_steering = front ? steerAngle * degreesToRadians : 0.0f;
        }
        world.addAction(&car);
    }

    btStaticPlaneShape groundShape{{0, 1, 0}, 1};  ///< Its rays miss a box as large as our ground.
    btBoxShape hullShape{ToBullet(WheelRig::size * 0.5f)};
    btCompoundShape carShape;
    // The world and the vehicles keep pointers to the bodies. A deque leaves its elements in place
    // as it grows at the end, where a vector would move them.
    std::deque<btRigidBody> bodies;
    std::deque<btRaycastVehicle> cars;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the shapes, bodies and helpers that it points to, so it is destroyed before
    // them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
};

template <class Cars>
double MicrosecondsForAStep(Cars& cars) {
    const auto start = std::chrono::steady_clock::now();
    cars.Step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value, and reorders the vector. Of an even count it gives the upper middle:
// of 4 values, the third smallest.
inline double Median(std::vector<double>& values) {
    const auto middle = values.begin() + Count(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

template <class Cars>
void WarmUp(Cars& cars) {
    for (int i = 0; i < warmUpSteps; ++i) {
        cars.Step();
    }
}

/// The two take turns, so that whatever else the machine does weighs on both alike.
template <class Cars>
void CompareInTurns(benchmark::State& state, Cars& ours, BulletCars& theirs) {
    WarmUp(ours);
    WarmUp(theirs);
    std::vector<double> ourTimes;
    std::vector<double> theirTimes;
    for ([[maybe_unused]] auto iteration : state) {
        ourTimes.push_back(MicrosecondsForAStep(ours));
        theirTimes.push_back(MicrosecondsForAStep(theirs));
    }
    state.counters["ours_us"] = Median(ourTimes);
    state.counters["bullet_us"] = Median(theirTimes);
    state.counters["ratio"] = Median(ourTimes) / Median(theirTimes);
    state.counters["ours_m/s"] = ours.Speed();
    state.counters["bullet_m/s"] = theirs.Speed();
}

}  // namespace driftline::circling
