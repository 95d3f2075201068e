#pragma once

#include "content/kit/palette.h"
#include "engine/animation/animation_clip.h"

namespace driftline {

struct Outfit {
    Color jacket = palette::accent;
    Color trousers = palette::panelLight;
    Color skin = Color::Hex(0xE2AC83);
    Color hair = Color::Hex(0x3B2A20);
    bool helmet = false;
};

/// A person 1.8 m tall who stands on the new child's origin and faces +z. The joints below it are "Hips",
/// "Torso" and "Head", and "Left" or "Right" with "Arm", "Forearm", "Thigh" and "Shin". An Animator for the
/// clips below goes on the returned object.
SceneObject& AddFigure(SceneObject& parent, std::string_view name, const Outfit& outfit = {});

/// Where a seated figure is, in the frame of its own object. Hands and feet are mirrored about the hip.
struct Seating {
    Vec3 hip;
    Vec3 rightHand;
    Vec3 rightFoot;
    float leanDegrees = -10.0f;  ///< Forward.
};

/// Bends the figure into the seat. Clips then count from that pose.
void Seat(SceneObject& figure, const Seating& seating);

AnimationClipPtr IdleClip();
/// Loops of two strides on the spot, for about 2 and 7 m/s.
AnimationClipPtr WalkClip();
AnimationClipPtr RunClip();
/// A held pose of a seated figure, from -1 for full left lock to 1 for full right.
AnimationClipPtr SteeringPose(float steering);

}  // namespace driftline
