/*
 * Builds a person out of simple solids hung on named joints, and supplies the poses and clips that
 * move it. AddFigure stacks hips, torso, head and limbs; Seat and the clips find the joints again
 * by name, so a renamed joint must change in all of these places. The bone lengths are shared too:
 * meshes, joint positions and the reaching in Seat all count on the same two constants.
 */
#include "content/people/figure.h"

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"

namespace driftline {
namespace {

// Length of one bone in metres. Upper and lower bone of a limb are equal, which Reach relies on.
constexpr float armBone = 0.3f;
constexpr float legBone = 0.46f;

SceneObject& AddJoint(SceneObject& parent, std::string_view name, Vec3 position, const MeshBuilder& shape) {
    SceneObject& joint = parent.AddChild(name, position);
    AddMesh(joint, shape.Share(), MatteMaterial());
    return joint;
}

/// Hangs from its joint, with round ends that hide the bend.
MeshBuilder Limb(float length, float topRadius, float bottomRadius, Color color) {
    // Pairs of radius and height, from the lowest point to the top; both ends have radius 0, which
    // closes the shape. With length 0.3 and bottom radius 0.05 the tip lies at -0.3 - 0.04 =
    // -0.34.
    const std::vector<Vec2> profile{{0, -length - bottomRadius * 0.8f},
                                    {bottomRadius, -length},
                                    {topRadius, 0},
                                    {topRadius * 0.6f, topRadius * 0.7f},
                                    {0, topRadius * 0.9f}};
    return MeshBuilder().Add(shapes::Lathe(profile, 8, 70.0f), color);
}

MeshBuilder Torso(const Outfit& outfit) {
    MeshBuilder torso;
    torso.Add(shapes::BevelledBox({0.33f, 0.3f, 0.21f}, 0.05f), outfit.jacket, {0, 0.13f, 0});
    torso.Add(shapes::BevelledBox({0.39f, 0.32f, 0.24f}, 0.065f), outfit.jacket, {0, 0.34f, 0});
    // The white band is 4 mm wider and deeper than the chest, so it stands 2 mm proud on each side
    // and does not flicker against the jacket.
    torso.Add(shapes::Box({0.394f, 0.05f, 0.244f}), palette::white, {0, 0.31f, 0});
    torso.Add(shapes::Cylinder(0.052f, 0.1f, 8), outfit.skin, {0, 0.52f, 0});
    return torso;
}

MeshBuilder Head(const Outfit& outfit) {
    MeshBuilder head;
    // A helmet replaces the whole head, so skin, hair and eyes are left out.
    if (outfit.helmet) {
        head.Add(shapes::Sphere(0.145f), palette::white, {0, 0.12f, 0});
        head.Add(shapes::BevelledBox({0.21f, 0.09f, 0.13f}, 0.035f), palette::ink, {0, 0.13f, 0.085f});
        return head;
    }
    head.Add(shapes::BevelledBox({0.19f, 0.23f, 0.21f}, 0.05f), outfit.skin, {0, 0.115f, 0.005f});
    head.Add(shapes::BevelledBox({0.21f, 0.09f, 0.235f}, 0.035f), outfit.hair, {0, 0.215f, 0});
    head.Add(shapes::BevelledBox({0.205f, 0.17f, 0.11f}, 0.035f), outfit.hair, {0, 0.14f, -0.06f});
    // The face's front lies at 0.005 + 0.21 / 2 = 0.11. Centred there, the eyes stick out 5 mm;
    // further back they would sink into the head.
    head.AddPair(shapes::Box({0.024f, 0.03f, 0.01f}), palette::ink, {0.04f, 0.13f, 0.11f});
    return head;
}

void AddLimbs(SceneObject& hips, SceneObject& torso, const std::string& side, float x, const Outfit& outfit) {
    // The sleeve is 0.06 shorter than the bone to leave room for the hand at its end. Its tip at
    // -0.272 still overlaps the hand, which starts at -0.252, so no gap shows.
    MeshBuilder forearm = Limb(armBone - 0.06f, 0.05f, 0.04f, outfit.jacket);
    forearm.Add(shapes::Sphere(0.048f, 8), outfit.skin, {0, -armBone, 0});
    SceneObject& arm =
        AddJoint(torso, side + "Arm", {x * 0.235f, 0.43f, 0}, Limb(armBone, 0.062f, 0.05f, outfit.jacket));
    // Reach takes the first child of the upper bone as the lower one, so nothing may be added to
    // the arm, or to the thigh below, ahead of this joint.
    AddJoint(arm, side + "Forearm", {0, -armBone, 0}, forearm);

    MeshBuilder shin = Limb(legBone - 0.07f, 0.068f, 0.052f, outfit.trousers);
    shin.Add(shapes::BevelledBox({0.11f, 0.09f, 0.26f}, 0.03f), palette::white, {0, 0.025f - legBone, 0.05f});
    SceneObject& thigh =
        AddJoint(hips, side + "Thigh", {x * 0.09f, 0, 0}, Limb(legBone, 0.088f, 0.068f, outfit.trousers));
    AddJoint(thigh, side + "Shin", {0, -legBone, 0}, shin);
}

/// Bends a limb of two equal bones so that its end comes as near to the target as it can.
void Reach(SceneObject& upper, float bone, Vec3 target, Vec3 bendToward) {
    // Works in world space. The clamp keeps the limb just short of straight, so the square root
    // below stays above zero even for a target out of reach.
    const Vec3 halfway = ClampLength(target - upper.Position(), 1.99f * bone) * 0.5f;
    // With equal bones the joint lies beside the midpoint, and Pythagoras gives how far: for bones
    // of 0.3 and a target 0.48 away, sqrt(0.09 - 0.0576) = 0.18. `bendToward` must not point along
    // the line to the target, or the projection leaves no direction.
    const Vec3 bend =
        ProjectOnPlane(bendToward, halfway).Normalized() * std::sqrt(Square(bone) - halfway.LengthSquared());
    const auto hangingAlong = [](Vec3 direction) { return Quat::FromTo(Vec3::down, direction); };
    // The upper bone turns first, because the lower one's local direction depends on it. The two
    // directions, halfway + bend and halfway - bend, add up to the way to the target.
    upper.SetLocalRotation(hangingAlong(upper.Parent()->DirectionToLocal(halfway + bend)));
    upper.Child(0)->SetLocalRotation(hangingAlong(upper.DirectionToLocal(halfway - bend)));
}

struct Gait {
    float seconds;
    float stride;  ///< Degrees of swing, as are the next three.
    float knee;
    float elbow;
    float lean;
    float bounce;  ///< Metres.
};

/// Keys over one loop, from a function of the phase in radians.
std::vector<VectorKey> Cycle(float seconds, const std::function<Vec3(float phase)>& value) {
    constexpr int steps = 16;
    std::vector<VectorKey> keys;
    // Seventeen keys for sixteen steps: the last one, at a full turn, repeats the first, so the
    // loop closes without a jump.
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        keys.push_back({share * seconds, value(share * 2.0f * pi)});
    }
    return keys;
}

AnimationClipPtr GaitClip(std::string name, const Gait& gait) {
    AnimationClip clip(std::move(name));
    // Positive pitch swings a hanging limb backward.
    const auto pitch = [&](const std::string& joint, const std::function<float(float)>& degrees) {
        clip.Turn(joint,
                  Cycle(gait.seconds,
                        [&](float phase) {
                            return Vec3{degrees(phase), 0, 0};
                        }),
                  Easing::Linear);
    };
    for (const float sign : {-1.0f, 1.0f}) {
        const std::string side = sign < 0.0f ? "Left" : "Right";
        // The sign sets the legs half a loop apart, and 0.2 shifts the swing forward. A stride of
        // 26 runs from 31.2 degrees forward to 20.8 backward.
        pitch(side + "Thigh", [&](float phase) { return -gait.stride * (sign * std::sin(phase) + 0.2f); });
        // The factor stays between 0.1 and 1, so the knee does not bend the wrong way: 42 gives
        // 4.2 to 42 degrees.
        pitch(side + "Shin",
              [&](float phase) { return gait.knee * (0.55f + 0.45f * sign * std::cos(phase + 0.5f)); });
        // Opposite in sign to the thigh's swing, so each arm goes back while the leg on its side
        // goes forward.
        pitch(side + "Arm", [&](float phase) { return 0.9f * gait.stride * sign * std::sin(phase); });
        pitch(side + "Forearm", [&](float) { return -gait.elbow; });
    }
    // The torso stands up from its joint, so the positive pitch that takes a hanging limb backward
    // tips it forward.
    pitch("Torso", [&](float) { return gait.lean; });
    // The square makes the hips sink twice per loop, lowest when the legs are furthest apart.
    clip.Move("Hips", Cycle(gait.seconds, [&](float phase) {
                  return Vec3::down * (gait.bounce * Square(std::sin(phase)));
              }));
    return clip.Loop().Share();
}

}  // namespace

SceneObject& AddFigure(SceneObject& parent, std::string_view name, const Outfit& outfit) {
    SceneObject& figure = parent.AddChild(name);
    MeshBuilder pelvis;
    pelvis.Add(shapes::BevelledBox({0.33f, 0.18f, 0.2f}, 0.05f), outfit.trousers);
    // The shoe's sole lies 0.02 below the end of the leg bones, so hips at 2 * 0.46 + 0.02 = 0.94
    // put it at height 0.
    SceneObject& hips = AddJoint(figure, "Hips", {0, 2.0f * legBone + 0.02f, 0}, pelvis);
    SceneObject& torso = AddJoint(hips, "Torso", {0, 0.06f, 0}, Torso(outfit));
    AddJoint(torso, "Head", {0, 0.54f, 0}, Head(outfit));
    AddLimbs(hips, torso, "Left", -1.0f, outfit);
    AddLimbs(hips, torso, "Right", 1.0f, outfit);
    return figure;
}

void Seat(SceneObject& figure, const Seating& seating) {
    // Hips and torso come before the limbs, since Reach measures from where shoulders and thighs
    // have ended up.
    figure.FindDescendant("Hips")->SetLocalPosition(seating.hip);
    figure.FindDescendant("Torso")->SetLocalRotation(Quat::Euler(seating.leanDegrees, 0, 0));
    // The head takes back most of the lean: at -10 degrees it turns by 8 and ends 2 off level.
    figure.FindDescendant("Head")->SetLocalRotation(Quat::Euler(-0.8f * seating.leanDegrees, 0, 0));
    // Reach needs world lengths. The height's scale stands for all axes, so the figure should be
    // scaled evenly.
    const float scale = figure.WorldScale().y;
    for (const float sign : {-1.0f, 1.0f}) {
        const std::string side = sign < 0.0f ? "Left" : "Right";
        const auto onThisSide = [&](Vec3 point) {
            // The left side mirrors about the hip, not about zero: with the hip at -0.35 a right
            // hand at -0.15 gives a left hand at -0.55.
            return figure.PointToWorld(point.WithX(seating.hip.x + sign * (point.x - seating.hip.x)));
        };
        Reach(*figure.FindDescendant(side + "Arm"), armBone * scale, onThisSide(seating.rightHand),
              figure.DirectionToWorld({sign * 0.5f, -1, 0}));
        // Knees point up and forward, elbows down, and both a little outward.
        Reach(*figure.FindDescendant(side + "Thigh"), legBone * scale, onThisSide(seating.rightFoot),
              figure.DirectionToWorld({sign * 0.4f, 1, 1}));
    }
}

AnimationClipPtr IdleClip() {
    return GaitClip("Idle",
                    {.seconds = 4.0f, .stride = 1, .knee = 2, .elbow = 10, .lean = 1, .bounce = 0.006f});
}

AnimationClipPtr WalkClip() {
    return GaitClip("Walk",
                    {.seconds = 0.9f, .stride = 26, .knee = 42, .elbow = 22, .lean = 3, .bounce = 0.04f});
}

AnimationClipPtr RunClip() {
    return GaitClip("Run",
                    {.seconds = 0.56f, .stride = 46, .knee = 95, .elbow = 80, .lean = 12, .bounce = 0.07f});
}

AnimationClipPtr SteeringPose(float steering) {
    AnimationClip clip("Steer");
    // At full right lock the left arm pitches by -16 degrees and the right by 16, like hands
    // turning a wheel; at 0 the seated pose is unchanged.
    clip.Turn("LeftArm", {{0, {-16.0f * steering, 0, 0}}}).Turn("RightArm", {{0, {16.0f * steering, 0, 0}}});
    clip.Turn("Head", {{0, {0, 18.0f * steering, 0}}}).Turn("Torso", {{0, {0, 0, -4.0f * steering}}});
    return clip.Hold(1.0f).Loop().Share();
}

}  // namespace driftline
