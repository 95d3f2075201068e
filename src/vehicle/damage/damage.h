#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "vehicle/car_part.h"

namespace driftline {

class MeshRenderer;
class VKTA_DetachablePart;
class VKTA_Light;
class VKTA_WheelCollider;

/// Makes a car suffer from its crashes, and mends it on request. A crash only works out a target shape; the
/// meshes and wheels are moved toward it frame by frame, and back again by a repair.
class VKTA_Damage : public CarPart {
public:
    /// Accurate takes about a second over a dent or a repair, and Fast one frame.
    enum class DeformationMode { Accurate = 0, Fast = 1 };

    struct OriginalMeshVerts {
        std::vector<Vec3> meshVerts;
    };

    struct OriginalWheelPos {
        Vec3 wheelPosition;
        Quat wheelRotation;
    };

    std::vector<Ref<MeshRenderer>> meshFilters;
    std::vector<Ref<VKTA_Light>> lights;
    std::vector<Ref<VKTA_DetachablePart>> parts;
    std::vector<Ref<VKTA_WheelCollider>> wheels;
    bool automaticInstallation = true;  ///< Fill those four lists in the first frame.

    LayerMask damageFilter = LayerMask::all;
    /// Metres that a vertex may move; a wheel comes off at half of it. At 0 or less neither has a limit.
    float maximumDamage = 0.5f;
    bool meshDeformation = true;
    DeformationMode deformationMode = DeformationMode::Fast;
    float deformationRadius = 0.75f;
    float deformationMultiplier = 1.0f;
    float minimumCollisionImpulse = 0.5f;  ///< Impulses here count in units of 7500 N·s.
    float minimumVertDistanceForDamagedMesh = 0.002f;

    /// One for each of `meshFilters`, and one for each of the car's wheels. The damaged ones are the targets.
    std::vector<OriginalMeshVerts> originalMeshData;
    std::vector<OriginalMeshVerts> damagedMeshData;
    std::vector<OriginalWheelPos> originalWheelData;
    std::vector<OriginalWheelPos> damagedWheelData;

    bool repairNow = false;  ///< Set this to ask for a repair. A crash calls it off.
    bool repaired = true;
    bool deformingNow = false;
    bool deformed = true;
    float deformationTime = 0.0f;
    bool recalculateNormals = true;
    bool recalculateBounds = true;

    bool wheelDamage = true;
    float wheelDamageRadius = 0.75f;
    float wheelDamageMultiplier = 1.0f;
    bool wheelDetachment = true;

    bool lightDamage = true;
    float lightDamageRadius = 0.75f;
    float lightDamageMultiplier = 1.0f;

    bool partDamage = true;
    float partDamageRadius = 0.75f;
    float partDamageMultiplier = 1.0f;

    ContactPoint contactPoint;  ///< Of the last damaging crash: the centre of the four kinds of damage.

    void OnCollision(const Collision& collision);
    /// Calls a repair off, and leaves the car in need of one.
    void MarkDamaged();

    void DamageMesh(float impulse);
    void DamageWheel(float impulse);
    void DamagePart(float impulse);
    void DamageLight(float impulse);
    /// A copy of its model rolls away.
    void DetachWheel(VKTA_WheelCollider& wheelCollider);

    /// These take the meshes and wheels as they stand for the undamaged ones.
    void CheckMeshData();
    void CheckWheelData();
    /// For builders: lists every readable mesh of the car, those of its wheels too.
    void GetMeshesEditor();
    /// In world space; the object's own position for a mesh without vertices.
    static Vec3 NearestVertex(const SceneObject& trans, const MeshRenderer& mf, Vec3 point);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Install();
    Vec3 InwardInCarSpace() const;
    void Dent(int filter, float depth);
    float ShareOfGapThisFrame() const;
    void DeformStep();
    void RepairStep();
    bool MoveMeshToward(int filter, const std::vector<Vec3>& target);
    bool MoveWheelToward(int wheel, Vec3 target);
    bool RepairMeshes();
    bool RepairWheels();
    void RepairPartsAndLights();
    void RestoreUndamagedMeshes();

    /// Recalculated normals are not the modelled ones, so a finished repair brings those back.
    std::vector<std::vector<Vec3>> originalNormals;
};

}  // namespace driftline
