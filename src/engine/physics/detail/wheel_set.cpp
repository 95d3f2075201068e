/*
 * Carries a body on its wheels through a step: Carry shares out the mass, finds the ground, adds
 * the suspension's push, solves the tyres in sub-steps and writes the results back to the wheels.
 * During Carry `tyres` holds one entry per wheel in the order of the list, which Report relies on
 * to walk both together. A wheel's single link puts it either in a body's list or among the
 * simulation's released wheels, from which AttachReleased hands it to the nearest body.
 */
#include "engine/physics/detail/wheel_set.h"

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/probe.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"

namespace driftline {
namespace {

/// With one sub-step a car pulls to one side and creeps on slopes.
constexpr int fewestSubSteps = 8;
/// Keeps the damper sane where the ray only grazes the ground.
constexpr float flattestGround = 0.3f;
/// Square metres added to the wheels' spread, so that wheels in one line still have a solution.
constexpr float smallestSpread = 1e-4f;

Vec2 PlaceAround(const Pose& center, const PhysicsWheel& wheel) {
    const Vec3 local = center.ToLocal(wheel.Object().Position());
    return {local.x, local.z};
}

// The bodies below a car, such as its doors, are part of it.
bool IsPartOf(const BodyProxy& body, const ColliderProxy& collider) {
    // The wheel's ray must pass over these, or a car would stand on its own chassis.
    return collider.Body() == &body ||
           (collider.Body() != nullptr && collider.Body()->Object().IsWithin(body.Object()));
}

Vec3 GroundVelocity(const WheelHit& hit) {
    const BodyProxy* ground = ColliderProxy::Of(*hit.collider)->Body();
    return ground != nullptr ? ground->VelocityAt(hit.point) : Vec3::zero;
}

}  // namespace

WheelSet::~WheelSet() {
    // Leaving comes first because Release does nothing for a wheel that is not live; such a wheel
    // would stay at the front and the loop would not end.
    while (PhysicsWheel* wheel = wheels.First()) {
        wheel->bodyLink.Leave();
        Release(*wheel);
    }
}

void WheelSet::Release(PhysicsWheel& wheel) {
    if (wheel.IsLive()) {
        Simulation::Current().releasedWheels.Append(wheel.bodyLink);
    }
}

void WheelSet::AttachReleased() {
    while (PhysicsWheel* wheel = Simulation::Current().releasedWheels.First()) {
        wheel->bodyLink.Leave();
        wheel->hit.reset();
        // A wheel with no body above it is left in neither list until it is released again.
        if (BodyProxy* body = BodyProxy::Nearest(&wheel->Object())) {
            body->Wheels().wheels.Append(wheel->bodyLink);
        }
    }
}

void WheelSet::Carry(const BodyProxy& body, BodyMotion& motion, float step) {
    if (wheels.IsEmpty()) {
        return;
    }
    // The shares have to be ready before Bear, which reads each wheel's sprung mass for its load.
    ShareOutMass(motion);
    const int subSteps = SubStepCount(motion.linear.Length());
    tyres.clear();
    for (PhysicsWheel& wheel : wheels) {
        FindGround(body, wheel);
        Tyre& tyre = tyres.emplace_back(wheel, wheel.spin, step / static_cast<float>(subSteps));
        if (wheel.hit) {
            Bear(body, wheel, tyre, motion, step);
        }
    }
    Solve(motion, subSteps);
    Report(step);
}

// Bear and Report do not run here, so the fresh hits keep zero force and slip, and the wheels keep
// their spin.
void WheelSet::Feel(const BodyProxy& body) {
    for (PhysicsWheel& wheel : wheels) {
        FindGround(body, wheel);
    }
}

// The evenest shares that balance the body: those that lie on a plane over the places of the wheels.
void WheelSet::ShareOutMass(const BodyMotion& motion) {
    Vec2 middle;
    Vec2 squares;
    float product = 0.0f;
    float count = 0.0f;
    for (const PhysicsWheel& wheel : wheels) {
        const Vec2 place = PlaceAround(motion.center, wheel);
        middle += place;
        squares += Scaled(place, place);
        product += place.x * place.y;
        count += 1.0f;
    }
    middle /= count;
    // Sums of squares about the middle of the wheels. Carry has already turned away an empty set,
    // so `count` is not zero.
    const Vec2 spread = squares - Scaled(middle, middle) * count + Vec2::one * smallestSpread;
    const float skew = product - middle.x * middle.y * count;
    // Solves for the plane whose shares add up to 1 and balance about the centre of mass. With two
    // wheels 1 m ahead of it and two 2 m behind, the middle is at -0.5 and the spread 9, so the
    // tilt is 0.5 / 9: each front wheel gets 1/3 and each rear wheel 1/6.
    const Vec2 tilt = Vec2{skew * middle.y - spread.y * middle.x, skew * middle.x - spread.x * middle.y} /
                      std::max(spread.x * spread.y - Square(skew), Square(smallestSpread));

    float total = 0.0f;
    for (PhysicsWheel& wheel : wheels) {
        // A centre of mass outside the wheels can call for a negative share. That becomes zero,
        // and dividing by the total below makes the masses add up to the body's again.
        wheel.sprungMass =
            std::max(1.0f / count + Dot(tilt, PlaceAround(motion.center, wheel) - middle), 0.0f);
        total += wheel.sprungMass;
    }
    for (PhysicsWheel& wheel : wheels) {
        wheel.sprungMass = motion.mass * (total > 0.0f ? wheel.sprungMass / total : 1.0f / count);
    }
}

int WheelSet::SubStepCount(float speed) const {
    int count = fewestSubSteps;
    for (const PhysicsWheel& wheel : wheels) {
        const PhysicsWheel::SubSteps& wanted = wheel.subSteps;
        // At exactly the threshold speed the count for above applies. The zeros of an unconfigured
        // wheel lose to the minimum.
        count = std::max(count, speed < wanted.speedThreshold ? wanted.below : wanted.above);
    }
    return count;
}

void WheelSet::FindGround(const BodyProxy& body, PhysicsWheel& wheel) {
    const Simulation& simulation = Simulation::Current();
    const Ray ray{wheel.Object().Position(), -wheel.Object().Up()};
    float reach = wheel.suspensionDistance + wheel.radius;
    wheel.hit.reset();
    simulation.index.Within(
        Swept({ray.origin}, ray.direction * reach), Among::Solids, [&](ColliderProxy& ground) {
            if (IsPartOf(body, ground) || ground.IsCharacter() ||
                !simulation.filter.Allows(wheel.Object().Layer(), ground.Layer())) {
                return;
            }
            if (const std::optional<SurfacePoint> found = CastRay(ground, ray, reach)) {
                // Each hit shortens the ray for the colliders still to come, so the nearest one is
                // left at the end.
                reach = found->distance;
                wheel.hit =
                    WheelHit{.point = found->point, .normal = found->normal, .collider = ground.Owner()};
            }
        });
    // With 0.3 m of travel and a radius of 0.5 m, a hit at 0.6 m gives 0.1 and no hit gives the
    // full 0.3. Ground nearer than the radius gives a negative length.
    wheel.length = reach - wheel.radius;
}

// The spring pushes along the ground's normal: along a tilted body's own axis it would set the car rolling.
void WheelSet::Bear(const BodyProxy& body, PhysicsWheel& wheel, Tyre& tyre, BodyMotion& motion, float step) {
    WheelHit& hit = *wheel.hit;
    const Quat rotation = wheel.Object().Rotation();
    const Vec3 up = rotation * Vec3::up;
    const Vec3 groundVelocity = GroundVelocity(hit);
    // Turns speed along the normal into speed along the spring. It is read from `body`, not from
    // `motion`, which the wheels earlier in the list have already pushed.
    const float extensionSpeed = Dot(body.VelocityAt(hit.point) - groundVelocity, hit.normal) /
                                 std::max(Dot(up, hit.normal), flattestGround);
    const SuspensionSpring& spring = wheel.suspensionSpring;
    const float weight = wheel.sprungMass * -Physics::gravity.y;
    const float compression = wheel.RestLength() - *wheel.length;
    // At rest length the spring carries just its share of the weight. For 300 kg, 0.05 m of
    // further compression at 35000 N/m makes 2943 + 1750 = 4693 N. The floor at zero keeps the
    // spring from pulling the body down.
    hit.force = std::max(weight + spring.spring * compression - spring.damper * extensionSpeed, 0.0f);

    const Vec3 point = hit.point + up * wheel.forceAppPointDistance;
    motion.Push(hit.normal * (hit.force * step), point);
    const float steer = wheel.steerAngle * degreesToRadians;
    // Unsteered, the axle is the wheel's own right, and crossing it with an upright normal gives
    // forward. At 90 degrees it points backwards, and the wheel rolls to the right.
    const Vec3 axle = rotation * Vec3{std::cos(steer), 0.0f, -std::sin(steer)};
    tyre.Touch(motion, hit, point, Cross(axle, hit.normal).Normalized(), groundVelocity);
}

void WheelSet::Solve(BodyMotion& motion, int subSteps) {
    const int last = Count(tyres) - 1;
    for (int subStep = 0; subStep < subSteps; ++subStep) {
        // Each tyre feels the pushes of those before it, so the order turns round every sub-step
        // to keep one side from always going first.
        const bool backwards = subStep % 2 == 1;
        for (int i = 0; i <= last; ++i) {
            tyres[backwards ? last - i : i].SubStep(motion);
        }
    }
}

void WheelSet::Report(float step) {
    auto tyre = tyres.begin();
    for (PhysicsWheel& wheel : wheels) {
        // The spin carries over into the next step, where a value that is not finite would spoil
        // every later result.
        wheel.spin = std::isfinite(tyre->Spin()) ? tyre->Spin() : 0.0f;
        wheel.spinAngle = Repeat(wheel.spinAngle + wheel.spin * step * radiansToDegrees, 360.0f);
        if (wheel.hit) {
            wheel.hit->forwardSlip = tyre->ForwardSlip();
            wheel.hit->sidewaysSlip = tyre->SidewaysSlip();
        }
        ++tyre;
    }
}

}  // namespace driftline
