#pragma once

#include <optional>

#include "engine/core/mesh.h"
#include "engine/render/texture.h"

namespace driftline {

enum class WeaponShape { Pistol, Rifle, Shotgun, Sniper, Launcher, Blade, Graviton };

/// Full size, pointing along +z. The line of the sights is the z axis.
struct WeaponModel {
    MeshPtr body;
    MeshPtr action;    ///< What cycles at each shot: a slide, a pump, a bolt.
    MeshPtr magazine;  ///< What comes out for a reload.
    MeshPtr glow;      ///< Lamps and sights, drawn unlit.
    Vec3 muzzle;
    Vec3 grip;
    std::optional<Vec3> foregrip;

    /// All of it as one mesh, centred on the origin.
    Mesh Assembled() const;
};

WeaponModel MakeWeaponModel(WeaponShape shape);

/// A gloved fist around that point, and a sleeve that leads back to the shoulder. `side` is 1 for the right
/// arm and -1 for the left.
MeshPtr ArmMesh(Vec3 hand, float side);

/// The white side view of a mesh, twice as wide as high.
TexturePtr Silhouette(const Mesh& mesh);

}  // namespace driftline
