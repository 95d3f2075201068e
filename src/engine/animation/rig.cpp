/*
 * Blends weighted clips and writes the result to the objects they animate. Mix adds the value of
 * each track, times its weight, to a slot; Apply turns the sums into positions, rotations, scales
 * or property values and clears them for the next frame. Clips that drive the same channel of the
 * same target share a slot, which is what lets them blend. BeginFade copies what the slots show,
 * and Apply fades from there.
 */
#include "engine/animation/rig.h"

#include <utility>

#include "engine/core/log.h"

namespace driftline {
namespace {

using Channel = AnimationClip::Channel;

Vec3 RestValue(Channel channel) {
    return channel == Channel::Scale ? Vec3::one : Vec3::zero;
}

/// The same angles, less any whole turns, so that a fade out of a spin does not unwind it.
Vec3 NearestAngles(Vec3 angles, Vec3 near) {
    // Two and a tenth turns, next to a mix of zero, become a tenth of a turn, which is all that
    // the fade then has to undo.
    return near +
           Vec3{DeltaAngle(near.x, angles.x), DeltaAngle(near.y, angles.y), DeltaAngle(near.z, angles.z)};
}

}  // namespace

void Rig::Mix(SceneObject& root, const AnimationClipPtr& clip, float time, float weight) {
    const std::vector<int>& indices = SlotsOf(root, clip);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= 0) {
            Slot& slot = slots[indices[i]];
            slot.sum += clip->Tracks()[i].Evaluate(time) * weight;
            slot.weight += weight;
        }
    }
}

void Rig::BeginFade() {
    for (Slot& slot : slots) {
        slot.fadeFrom = slot.shown;
    }
}

void Rig::Apply(float fade) {
    for (Slot& slot : slots) {
        // A slot that no clip feeds any more is still applied while it is driven, which takes it
        // back to rest.
        if (slot.target && (slot.weight > 0.0f || slot.driven)) {
            if (slot.track->channel == Channel::Property) {
                ApplyProperty(slot, fade);
            } else {
                ApplyPose(slot, fade);
            }
        }
        slot.sum = {};
        slot.weight = 0.0f;
    }
}

const std::vector<int>& Rig::SlotsOf(SceneObject& root, const AnimationClipPtr& clip) {
    const auto [found, isNew] = slotsByClip.try_emplace(clip);
    // Targets are resolved once for each clip, so a missing one is warned about once and not
    // searched for again.
    if (!isNew) {
        return found->second;
    }
    for (const AnimationClip::Track& track : clip->Tracks()) {
        SceneObject* target = track.target.empty() ? &root : root.FindDescendant(track.target);
        if (target == nullptr) {
            Log::Warning("The clip \"{}\" finds no \"{}\" below \"{}\"", clip->Name(), track.target,
                         root.Name());
        }
        // Every track gets an entry, if only -1, because Mix pairs entries and tracks by their
        // position.
        found->second.push_back(target != nullptr ? FindOrAddSlot(*target, track) : -1);
    }
    return found->second;
}

int Rig::FindOrAddSlot(SceneObject& target, const AnimationClip::Track& track) {
    for (int i = 0; i < Count(slots); ++i) {
        const AnimationClip::Track& other = *slots[i].track;
        if (slots[i].target == &target && other.channel == track.channel &&
            other.property == track.property) {
            return i;
        }
    }
    const Vec3 rest = RestValue(track.channel);
    // The pointer to the track stays valid because `slotsByClip` holds on to the clip. For a
    // property, this track's setter also serves the other clips that share the slot.
    slots.push_back({.target = target,
                     .track = &track,
                     .restPose = target.LocalPose(),
                     .restScale = target.LocalScale(),
                     .shown = rest,
                     .fadeFrom = rest});
    return Count(slots) - 1;
}

void Rig::ApplyPose(Slot& slot, float fade) {
    const Channel channel = slot.track->channel;
    // A scale of 2 at a weight of 0.5 gives 1 + 1 * 0.5 = 1.5. For positions and rotations the
    // rest value adds zero.
    const Vec3 mixed = slot.sum + RestValue(channel) * (1.0f - slot.weight);
    const Vec3 from = channel == Channel::Rotation ? NearestAngles(slot.fadeFrom, mixed) : slot.fadeFrom;
    slot.shown = fade < 1.0f ? Lerp(from, mixed, fade) : mixed;
    // Without weight this turns false only in the frame that completes the fade, and that frame
    // still writes the rest pose below.
    slot.driven = slot.weight > 0.0f || fade < 1.0f;
    if (channel == Channel::Position) {
        slot.target->SetLocalPosition(slot.restPose.position + slot.shown);
    } else if (channel == Channel::Rotation) {
        slot.target->SetLocalRotation(slot.restPose.rotation * Quat::Euler(slot.shown));
    } else {
        slot.target->SetLocalScale(Scaled(slot.restScale, slot.shown));
    }
}

void Rig::ApplyProperty(Slot& slot, float fade) {
    if (slot.weight <= 0.0f) {
        return;
    }
    // There is no rest value to fill up with, so the sum is scaled back: a lone 8 at a weight of
    // 0.25 adds up to 2 and comes out as 8.
    const Vec3 mixed = slot.sum / slot.weight;
    if (!std::exchange(slot.driven, true)) {
        // Nothing has been shown for this property yet, and without this its first fade would
        // start from 0.
        slot.fadeFrom = mixed;
    }
    slot.shown = fade < 1.0f ? Lerp(slot.fadeFrom, mixed, fade) : mixed;
    slot.track->set(*slot.target, slot.shown.x);
}

}  // namespace driftline
