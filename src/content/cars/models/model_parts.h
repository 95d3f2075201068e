#pragma once

#include "content/cars/models/car_model.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace driftline {

// What the models of all the vehicles are put together with.

/// The scale that turns the right side into the left.
inline constexpr Vec3 mirrored{-1, 1, 1};
inline constexpr Color darkTrim = Color::Hex(0x1C1F26);
inline constexpr Color upholstery = Color::Hex(0x3A3F4B);

/// A Bodywork while it is being modelled.
struct BodyworkBuilder {
    MeshBuilder paint;
    MeshBuilder trim;
    MeshBuilder glass;

    void Add(const BodyworkBuilder& other, Vec3 scale = Vec3::one);
    void Add(const Bodywork& other, Vec3 position = {});
    /// With `origin` moved to the origin of the meshes.
    Bodywork Build(Vec3 origin = {}) const;
};

Bounds BoundsOf(const Bodywork& pieces);

/// The lens is given in the model's frame.
LampModel MakeLamp(LampKind kind, const Mesh& lens, bool facesForward);
/// The lamp on the right and its mirror image; a right indicator's twin is a left one.
void AddLampPair(CarModel& model, LampKind kind, const Mesh& rightLens, bool facesForward);

/// Placed as a card is: it reads for a viewer who looks along the pose's z axis.
DecalPatch FlatDecal(std::string name, Vec2 size, const Pose& pose);

/// Two dials side by side that face the driver, with their needles.
void AddDials(CabinModel& cabin, MeshBuilder& furniture, const Pose& between, float radius);
TurningPart SteeringWheelAt(const Pose& pose, float radius);
/// Its origin is at the driver's hip.
Mesh SeatMesh();

/// Turns a round shape from standing on the y axis to lying along x, or along z with its top toward the rear.
inline const Quat ontoXAxis = Quat::Euler(0, 0, -90);
inline const Quat facingRear = Quat::Euler(-90, 0, 0);

CarModel ClosedCarModel(BodyStyle style);
CarModel TractorModel();
CarModel MotorbikeModel();

}  // namespace driftline
