#pragma once

#include <optional>
#include <string>

#include "content/cars/models/wheel_model.h"

namespace driftline {

// What a vehicle looks like, and where things go on it. All of it is in the model's frame: x right, z
// forward, the origin on the road midway between the axles while the suspension is at rest.

enum class BodyStyle { Coupe, Hatchback, Muscle, Van, Tractor, Motorbike };

/// The meshes of one rigid piece, one for each kind of material. Any of them may be null.
struct Bodywork {
    MeshPtr paint;  ///< White, for the paint material to colour.
    MeshPtr trim;   ///< Vertex-coloured.
    MeshPtr glass;
};

enum class PanelKind { Hood, Trunk, LeftDoor, RightDoor, FrontBumper, RearBumper };

struct PanelModel {
    PanelKind kind = PanelKind::Hood;
    std::string name;
    Vec3 hinge;       ///< The hood's is at its rear, the trunk's and the doors' at their front.
    Bodywork pieces;  ///< Relative to the hinge.
    Bounds bounds;    ///< Relative to the hinge.
};

enum class LampKind { LowBeam, HighBeam, Brake, Tail, Reverse, LeftIndicator, RightIndicator };

struct LampModel {
    LampKind kind = LampKind::LowBeam;
    Vec3 position;
    bool facesForward = true;
    MeshPtr lens;  ///< Relative to the position and not turned; vertex-coloured as it looks unlit.
    Color glow;
};

struct AxleModel {
    float z = 0.0f;
    float halfTrack = 0.8f;  ///< To the middle of the tyre; 0 on the motorbike.
    float wheelRadius = 0.33f;
    float wheelWidth = 0.25f;

    /// `side` is -1 for the left wheel and 1 for the right.
    Vec3 WheelCenter(float side) const { return {side * halfTrack, wheelRadius, z}; }
};

/// A part that turns about its own z axis, which points away from the driver.
struct TurningPart {
    Pose pose;
    MeshPtr mesh;  ///< Vertex-coloured.
};

struct CabinModel {
    MeshPtr furniture;  ///< Seats, dashboard and dial faces, vertex-coloured. May be null.
    Vec3 driverEye;     ///< Sees the wheel, the dials and the road.
    Vec3 driverHip;
    TurningPart steeringWheel;  ///< The motorbike's is its handlebar.
    /// At rest the needles point at zero; their scales run 270 degrees clockwise, which is a negative roll.
    TurningPart rpmNeedle;
    TurningPart speedNeedle;
};

/// A patch that hugs the body and carries one whole texture.
struct DecalPatch {
    std::string name;
    MeshPtr mesh;
    std::optional<PanelKind> panel;  ///< What it is stuck to, if that can come off.
};

struct CarModel {
    Bodywork body;  ///< Without the panels.
    std::vector<PanelModel> panels;
    std::vector<LampModel> lamps;
    CabinModel cabin;
    std::vector<DecalPatch> decals;  ///< Four: hood, roof, left and right.

    AxleModel frontAxle;
    AxleModel rearAxle;
    WheelStyle wheelStyle = WheelStyle::FiveSpoke;

    Bounds bounds;  ///< Of the body with its panels.
    MeshPtr hull;   ///< Its vertices make a convex collider that stays clear of kerbs.
    std::vector<Vec3> exhausts;
    Vec3 hitch;
    Vec3 spoilerMount;
    Vec3 sirenMount;
};

/// Made once a run. The meshes are shared, so a car that dents needs copies of its own.
const CarModel& ModelOf(BodyStyle style);

/// The body with its panels in place as one piece, for vehicles that never come apart.
const Bodywork& WholeBodyOf(BodyStyle style);

}  // namespace driftline
