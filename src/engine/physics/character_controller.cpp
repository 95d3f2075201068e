#include "engine/physics/character_controller.h"

#include "engine/physics/detail/probe.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

constexpr int mostSlides = 4;
constexpr float shortestMove = 1e-5f;
/// A step up has to bring the character at least this much farther than walking on did.
constexpr float worthwhileGain = 1e-4f;
/// The top of an edge is looked for this far in from it, from this far above.
constexpr float edgeInset = 0.03f;
constexpr float edgeHeadroom = 0.1f;

struct Obstacle {
    SurfacePoint surface;
    const ColliderProxy* collider = nullptr;
};

/// A character's capsule on its way through one move. A copy can try another way.
class Walk {
public:
    Walk(const CharacterController& settings, const ColliderProxy& self)
        : settings(&settings), self(&self), capsule(self) {}

    Vec3 Offset() const { return offset; }

    void LeaveOverlaps() {
        ForEachSolidIn(capsule.WorldBounds(), [&](const ColliderProxy& solid) {
            if (const std::optional<SurfacePoint> overlap = capsule.Nearest(solid, 0.0f)) {
                Shift(overlap->normal * (settings->skinWidth - overlap->distance));
            }
        });
    }

    std::optional<Obstacle> Advance(Vec3 motion) {
        const float length = motion.Length();
        if (length < shortestMove) {
            return std::nullopt;
        }
        std::optional<Obstacle> first;
        float reach = length;
        ForEachSolidIn(Swept(capsule.WorldBounds(), motion), [&](const ColliderProxy& solid) {
            if (const auto hit = capsule.Sweep(solid, motion / length, reach, settings->skinWidth)) {
                reach = hit->distance;
                first = Obstacle{*hit, &solid};
            }
        });
        Shift(motion * (reach / length));
        return first;
    }

    /// Gives true when a wall was in the way. What is too steep to walk up counts as upright.
    bool Slide(Vec3 level) {
        bool blocked = false;
        Vec3 left = level;
        for (int slide = 0; slide < mostSlides && Dot(left, level) > 0.0f; ++slide) {
            const std::optional<Obstacle> obstacle = Advance(left);
            if (!obstacle) {
                break;
            }
            const Vec3 normal = obstacle->surface.normal;
            const bool wall = !IsWalkable(normal);
            blocked = blocked || wall;
            left -= left.Normalized() * obstacle->surface.distance;
            left = wall ? ProjectOnPlane(left.WithY(0.0f), normal.WithY(0.0f).Normalized())
                        : ProjectOnPlane(left, normal);
        }
        return blocked;
    }

    /// Up, across and down again; false unless that ends on something low enough to stand on.
    bool StepOver(Vec3 level) {
        const float soleHeight = capsule.WorldBounds().Low().y - settings->skinWidth;
        const float startHeight = offset.y;
        Advance(Vec3::up * settings->stepOffset);
        Slide(level);
        const std::optional<Obstacle> landing = Advance(Vec3::down * (offset.y - startHeight));
        return !landing ||
               (GivesFooting(*landing) && landing->surface.point.y <= soleHeight + settings->stepOffset);
    }

    /// Gives true when it ends on ground; it slips off whatever is too steep.
    bool Descend(float distance) {
        Vec3 left = Vec3::down * distance;
        for (int slide = 0; slide < mostSlides; ++slide) {
            const std::optional<Obstacle> obstacle = Advance(left);
            if (!obstacle || GivesFooting(*obstacle)) {
                return obstacle.has_value();
            }
            left = ProjectOnPlane(left - left.Normalized() * obstacle->surface.distance,
                                  obstacle->surface.normal);
        }
        return false;
    }

private:
    template <class Visit>
    void ForEachSolidIn(const Bounds& region, const Visit& visit) const {
        const Simulation& simulation = Simulation::Current();
        simulation.index.Within(Grown(region, settings->skinWidth), Among::Solids,
                                [&](const ColliderProxy& solid) {
                                    if (simulation.Obstructs(solid, *self)) {
                                        visit(solid);
                                    }
                                });
    }

    void Shift(Vec3 motion) {
        capsule = capsule.Moved(motion);
        offset += motion;
    }

    bool IsWalkable(Vec3 normal) const {
        return normal.y >= std::cos(settings->slopeLimit * degreesToRadians);
    }

    // On a kerb's edge the normal leans toward the capsule, however flat the top is.
    bool GivesFooting(const Obstacle& obstacle) const {
        const SurfacePoint& surface = obstacle.surface;
        if (IsWalkable(surface.normal)) {
            return true;
        }
        const Vec3 above =
            surface.point - surface.normal.WithY(0.0f).Normalized() * edgeInset + Vec3::up * edgeHeadroom;
        const std::optional<SurfacePoint> top =
            CastRay(*obstacle.collider, {above, Vec3::down}, 2.0f * edgeHeadroom);
        return top && IsWalkable(top->normal);
    }

    const CharacterController* settings;
    const ColliderProxy* self;
    Probe capsule;
    Vec3 offset;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
    const ColliderProxy* self = ColliderProxy::Of(*this);
    Simulation::Synced();
    if (self == nullptr || !self->HasGeometry() || !IsFinite(motion)) {
        return;
    }
    Walk walk(*this, *self);
    walk.LeaveOverlaps();
    walk.Advance(Vec3::up * std::max(motion.y, 0.0f));

    const Vec3 level = motion.WithY(0.0f);
    Walk stepping = walk;
    const bool blocked = walk.Slide(level);
    if (blocked && grounded && stepping.StepOver(level) &&
        Dot(stepping.Offset() - walk.Offset(), level.Normalized()) > worthwhileGain) {
        walk = stepping;
    }

    // Feeling one skin further keeps a character that is not pressed down on its feet.
    grounded = motion.y <= 0.0f && (walk.Descend(-motion.y) || Walk(walk).Descend(skinWidth));
    velocity = Time::Delta() > 0.0f ? walk.Offset() / Time::Delta() : Vec3::zero;
    Object().Move(walk.Offset());
}

}  // namespace driftline
