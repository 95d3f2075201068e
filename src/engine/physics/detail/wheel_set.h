#pragma once

#include <vector>

#include "engine/physics/detail/tyre.h"

namespace driftline {

class BodyProxy;

/// The wheels of one body. They are solved together, because each feels what the others do to the body.
class WheelSet {
public:
    ~WheelSet();

    /// Puts a live wheel among those that look for their body before the next step.
    static void Release(PhysicsWheel& wheel);
    static void AttachReleased();

    bool IsEmpty() const { return wheels.IsEmpty(); }
    /// Adds a step of suspension and grip to a motion that already has gravity and the step's forces in it.
    void Carry(const BodyProxy& body, BodyMotion& motion, float step);
    /// Only finds the ground, for a body that the wheels do not move.
    void Feel(const BodyProxy& body);

private:
    static void FindGround(const BodyProxy& body, PhysicsWheel& wheel);
    static void Bear(const BodyProxy& body, PhysicsWheel& wheel, Tyre& tyre, BodyMotion& motion, float step);

    void ShareOutMass(const BodyMotion& motion);
    int SubStepCount(float speed) const;
    void Solve(BodyMotion& motion, int subSteps);
    void Report(float step);

    LinkedList<PhysicsWheel> wheels;
    std::vector<Tyre> tyres;
};

}  // namespace driftline
