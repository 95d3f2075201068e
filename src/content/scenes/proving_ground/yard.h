#pragma once

#include "engine/scene/component.h"

namespace driftline::proving_ground {

/// The yard is a row of lanes that lead away from the straight, each with one thing in it.
struct Lane {
    std::string_view name;
    float z = 0.0f;
    float depth = 28.0f;  ///< From the straight's middle to what stands in it.
    float runUp = 24.0f;  ///< How far before that a visitor is put down.

    static constexpr float heading = 270.0f;

    /// On the ground, facing along the lane.
    Pose Site() const { return {{-depth, 0.0f, z}, Quat::Yaw(heading)}; }
    Pose Start() const { return {Site().ToWorld(Vec3::back * runUp), Site().rotation}; }
};

namespace lanes {
inline constexpr Lane repair{"Repair station", 13.0f, 28.0f, 9.0f};
inline constexpr Lane spikes{"Spike strip", 36.0f};
inline constexpr Lane crates{"Crates", 52.0f, 34.0f, 40.0f};
inline constexpr Lane hammer{"Hammer", 68.0f, 34.0f};
inline constexpr Lane press{"Press", 84.0f, 34.0f};
inline constexpr Lane shredder{"Shredder", 100.0f, 34.0f};
inline constexpr Lane wall{"Crash wall", 118.0f, 60.0f, 170.0f};

inline constexpr Lane all[] = {repair, spikes, crates, hammer, press, shredder, wall};
}  // namespace lanes

/// It faces the straight, with the whole skid pad ahead of it.
inline constexpr Vec3 trailerPlace{-30.0f, 0.0f, -7.0f};
inline constexpr float trailerHeading = 90.0f;

void AddCrashMachines();

}  // namespace driftline::proving_ground
