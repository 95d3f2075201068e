#include "content/places/places.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace driftline {
namespace {

// Metres. A gap narrower than a bumper is shut; one as wide as a car needs to turn about is open ground.
constexpr float shut = 1.5f;
constexpr float roomToTurn = 12.0f;
constexpr float bumperLow = 0.25f;
constexpr float bumperHigh = 1.0f;

/// What a solid stands on, seen from above.
struct Footprint {
    std::string name;
    std::vector<Vec2> corners;  ///< Round ones as many-sided.
    bool isRound = false;
    float yaw = 0.0f;
    Rect bounds;
};

Rect Around(const std::vector<Vec2>& points) {
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high - low};
}

std::vector<Vec2> Circle(Vec3 middle, float radius) {
    constexpr int sides = 24;
    std::vector<Vec2> corners;
    for (int side = 0; side < sides; ++side) {
        const Vec3 rim =
            middle + Quat::Yaw(360.0f * static_cast<float>(side) / sides) * Vec3::forward * radius;
        corners.push_back({rim.x, rim.z});
    }
    return corners;
}

std::optional<Footprint> FootprintOf(const Collider& solid) {
    const SceneObject& object = solid.Object();
    Footprint print{.name = object.Name(), .yaw = object.EulerAngles().y};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&solid)) {
        for (const Vec3 corner : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1}, Vec3{-1, 0, 1}}) {
            const Vec3 point = object.PointToWorld(box->Center() + Scaled(box->Size() * 0.5f, corner));
            print.corners.push_back({point.x, point.z});
        }
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&solid)) {
        print.corners =
            Circle(object.PointToWorld(capsule->Center()), capsule->Radius() * object.WorldScale().x);
        print.isRound = true;
    } else if (dynamic_cast<const TerrainCollider*>(&solid) == nullptr) {
        // A mesh's own shape is unknown here, so it counts as round: its bounds are no wall to run along.
        const Bounds bounds = solid.WorldBounds();
        print.corners = {{bounds.Low().x, bounds.Low().z},
                         {bounds.High().x, bounds.Low().z},
                         {bounds.High().x, bounds.High().z},
                         {bounds.Low().x, bounds.High().z}};
        print.isRound = true;
    } else {
        return std::nullopt;
    }
    print.bounds = Around(print.corners);
    return print;
}

/// A post or a bench is no side of a pocket: a car turns about it.
bool IsLarge(const Footprint& print) {
    const Vec2 size = print.bounds.size;
    return std::min(size.x, size.y) >= 3.0f || std::max(size.x, size.y) >= 20.0f;
}

std::vector<Footprint> LargeSolidsAtBumperHeight() {
    std::vector<Footprint> prints;
    for (const Collider* solid : FindComponents<Collider>()) {
        const Bounds bounds = solid->WorldBounds();
        if (solid->IsTrigger() || solid->Body() != nullptr || bounds.High().y < bumperLow ||
            bounds.Low().y > bumperHigh) {
            continue;
        }
        if (std::optional<Footprint> print = FootprintOf(*solid); print && IsLarge(*print)) {
            prints.push_back(std::move(*print));
        }
    }
    return prints;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = Clamp01(Dot(point - from, along) / std::max(Dot(along, along), 1e-6f));
    return (point - (from + along * share)).Length();
}

/// Of two convex outlines that do not overlap.
float GapBetween(const Footprint& first, const Footprint& second) {
    float gap = infinity;
    for (const auto& [a, b] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        for (const Vec2 corner : a->corners) {
            for (int i = 0; i < Count(b->corners); ++i) {
                gap = std::min(
                    gap, DistanceToSegment(corner, b->corners[i], b->corners[(i + 1) % Count(b->corners)]));
            }
        }
    }
    return gap;
}

/// Two straight sides that run alongside each other: a car that gets in drives along and out again.
bool IsLane(const Footprint& first, const Footprint& second) {
    const float turn = std::fmod(std::abs(first.yaw - second.yaw) + 1.0f, 90.0f);
    return !first.isRound && !second.isRound && turn < 2.0f;
}

bool MayBeNear(const Rect& first, const Rect& second) {
    const Vec2 apart =
        Vec2{std::max(first.corner.x, second.corner.x), std::max(first.corner.y, second.corner.y)} -
        Vec2{std::min(first.FarCorner().x, second.FarCorner().x),
             std::min(first.FarCorner().y, second.FarCorner().y)};
    return std::max(apart.x, apart.y) < roomToTurn;
}

class SolidGaps : public WorldTest {};

// A round solid leaves a wedge on either side of the narrowest point, and a car that slides in crosswise
// can only rock between the two until the clock runs out.
TEST_F(SolidGaps, NoTwoSolidsOfALevelLeaveAGapThatACarGetsIntoButCannotTurnIn) {
    const std::pair<std::string_view, std::function<Place()>> levels[] = {
        {"Harbour", BuildHarbour}, {"City", [] { return BuildCity(TimeOfDay::Day, 0); }}};
    for (const auto& [level, build] : levels) {
        Restart();
        BuildAndWake([&] { build(); });
        const std::vector<Footprint> solids = LargeSolidsAtBumperHeight();
        EXPECT_GT(Count(solids), 40) << level;
        for (int i = 0; i < Count(solids); ++i) {
            for (int j = i + 1; j < Count(solids); ++j) {
                const Footprint& first = solids[i];
                const Footprint& second = solids[j];
                if (!MayBeNear(first.bounds, second.bounds) || IsLane(first, second)) {
                    continue;
                }
                const float gap = GapBetween(first, second);
                EXPECT_TRUE(gap < shut || gap >= roomToTurn)
                    << level << ": " << gap << " m between " << first.name << " at "
                    << testing::PrintToString(first.bounds.Center()) << " and " << second.name << " at "
                    << testing::PrintToString(second.bounds.Center());
            }
        }
    }
}

}  // namespace
}  // namespace driftline
