#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/layers.h"
#include "shooter/conventions.h"

namespace driftline {

inline constexpr int mainMenuScene = 0;
inline constexpr int shooterMenuScene = 4;
inline constexpr int shooterRangeScene = 5;

/// What the player holds is built this much smaller and nearer, which looks the same. It keeps every muzzle
/// inside the player's capsule, and so on this side of any wall.
inline constexpr float heldScale = 0.35f;

namespace shooter_layers {

inline int Player() {
    return Layers::Named("ShooterPlayer");
}

/// Drawn by a camera of its own, in front of the level.
inline int Held() {
    return Layers::Named("HeldWeapon");
}

/// Shells, splinters and rockets.
inline int Debris() {
    return Layers::Named("ShooterDebris");
}

inline int Interactable() {
    return Layers::Named("Interactable");
}

}  // namespace shooter_layers

/// The shooter's sounds all pass through it, so its volume setting leaves the rest of the game alone.
AudioMixerPtr ShooterMixer();
AudioSource& AddShooterAudio(SceneObject& object);

}  // namespace driftline
