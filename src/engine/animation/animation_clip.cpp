/*
 * Builds clips from keys through chained calls. Move, Turn and Scale split their vector keys into
 * one curve per axis, while Property takes a finished curve and a setter. All four end in Add,
 * which stores the track and stretches the clip to cover it.
 */
#include "engine/animation/animation_clip.h"

namespace driftline {
namespace {

Curve AxisCurve(const std::vector<VectorKey>& keys, float Vec3::*axis, Easing easing) {
    std::vector<CurveKey> values;
    values.reserve(keys.size());
    for (const VectorKey& key : keys) {
        values.push_back({key.time, key.value.*axis});
    }
    return easing == Easing::Smooth ? Curve::Smooth(std::move(values)) : Curve::Linear(std::move(values));
}

std::array<Curve, 3> AxisCurves(const std::vector<VectorKey>& keys, Easing easing) {
    return {AxisCurve(keys, &Vec3::x, easing), AxisCurve(keys, &Vec3::y, easing),
            AxisCurve(keys, &Vec3::z, easing)};
}

}  // namespace

Vec3 AnimationClip::Track::Evaluate(float time) const {
    return {axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)};
}

AnimationClip& AnimationClip::Move(std::string target, const std::vector<VectorKey>& keys, Easing easing) {
    return Add({.target = std::move(target), .channel = Channel::Position, .axes = AxisCurves(keys, easing)});
}

// Each angle is interpolated as a plain number, so a key two full turns further on spins the
// target twice.
AnimationClip& AnimationClip::Turn(std::string target, const std::vector<VectorKey>& keys, Easing easing) {
    return Add({.target = std::move(target), .channel = Channel::Rotation, .axes = AxisCurves(keys, easing)});
}

AnimationClip& AnimationClip::Scale(std::string target, const std::vector<VectorKey>& keys, Easing easing) {
    return Add({.target = std::move(target), .channel = Channel::Scale, .axes = AxisCurves(keys, easing)});
}

AnimationClip& AnimationClip::Property(std::string target, std::string property, Curve values, Setter set) {
    return Add({.target = std::move(target),
                .channel = Channel::Property,
                .axes = {std::move(values)},
                .property = std::move(property),
                .set = std::move(set)});
}

AnimationClip& AnimationClip::Loop() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Hold(float seconds) {
    // Never shortens the clip: with keys that end at 0.1, Hold(0.5) gives 0.5, and a later track
    // that ends at 0.8 makes it 0.8.
    length = std::max(length, seconds);
    return *this;
}

AnimationClip& AnimationClip::Add(Track track) {
    tracks.push_back(std::move(track));
    // The first axis speaks for all, because vector keys share their times and a property has no
    // other. `track` has been moved from by now, hence `tracks.back()`.
    return Hold(tracks.back().axes[0].EndTime());
}

}  // namespace driftline
