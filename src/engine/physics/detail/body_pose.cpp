/*
 * Tells the game's writes to a transform from the simulation's by comparing it with how the last
 * pose shown read back. Differences go into the simulated pose, and Show writes that pose, or a
 * blend with the previous one, to the transform. NoteWrites must come before Settle, which relies
 * on its flags.
 */
#include "engine/physics/detail/body_pose.h"

#include "engine/physics/detail/bullet_math.h"

namespace driftline {

BodyPose::BodyPose(SceneObject& object) : object(object), shown(object.WorldPose()) {
    simulated = IsFinite(shown) ? shown : Pose{};
    previous = simulated;
    requested = shown;
}

Pose BodyPose::Current() const {
    const Pose& now = object.WorldPose();
    return {now.position != shown.position ? now.position : simulated.position,
            now.rotation != shown.rotation ? now.rotation : simulated.rotation};
}

void BodyPose::NoteWrites() {
    const Pose& now = object.WorldPose();
    positionWritten = now.position != shown.position;
    rotationWritten = now.rotation != shown.rotation;
}

// Position and rotation are taken over separately: turning a trailing transform must not pull the body back.
void BodyPose::Settle(bool carried) {
    if (positionWritten || rotationWritten) {
        const Pose now = object.WorldPose();
        // A carried body that was only turned takes its position over too, as its parent may have
        // moved it. Setting `previous` as well stops interpolation from sweeping across the jump.
        if ((positionWritten || carried) && IsFinite(now.position)) {
            simulated.position = now.position;
            previous.position = now.position;
        }
        if ((rotationWritten || carried) && IsFinite(now.rotation)) {
            simulated.rotation = now.rotation;
            previous.rotation = now.rotation;
        }
        requested = now;
        shown = now;
        moved = true;
    }
    ShowSimulated();
}

void BodyPose::FollowTransform() {
    const Pose& now = object.WorldPose();
    if (now != simulated && IsFinite(now)) {
        simulated = now;
        moved = true;
    }
    previous = simulated;
    requested = now;
    shown = now;
}

void BodyPose::ShowBetweenSteps(float fraction) {
    if (previous == simulated) {
        ShowSimulated();
    } else {
        Show({Lerp(previous.position, simulated.position, fraction),
              Lerp(previous.rotation, simulated.rotation, fraction)});
    }
}

void BodyPose::Show(const Pose& pose) {
    // The pose is compared with what was requested, since the transform may read back slightly
    // rounded. The second test catches a transform that has changed since, for instance through
    // its parent.
    if (pose != requested || object.WorldPose() != shown) {
        object.SetWorldPose(pose);
        requested = pose;
        shown = object.WorldPose();
    }
}

}  // namespace driftline
