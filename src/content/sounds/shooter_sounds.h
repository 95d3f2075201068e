/*
 * Declares the shooter's sounds, with the enumerations that choose among gunshots and footsteps.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace driftline::sounds {

// Gunshot has a case for each of these. A gun added without one would get the energy gun's sound.
enum class Gun { Pistol, Revolver, SubmachineGun, Rifle, Shotgun, Sniper, Launcher, Energy };
enum class Footing { Concrete, Grass, Metal, Mud, Wood };

AudioClipPtr Gunshot(Gun gun);
/// Fitted to a reload that takes this long.
AudioClipPtr Reload(float seconds = 1.5f);
AudioClipPtr EmptyMagazine();
AudioClipPtr Holster();
AudioClipPtr Unholster();
AudioClipPtr MeleeSwing();
AudioClipPtr HitMarker();
AudioClipPtr Explosion();
AudioClipPtr CrateBreak();

// Several takes of the same step, for the caller to choose from.
std::vector<AudioClipPtr> Footsteps(Footing footing);
AudioClipPtr Jump();
AudioClipPtr Landing();
AudioClipPtr Dash();
AudioClipPtr Hurt();

AudioClipPtr PickUp();
AudioClipPtr PowerUp();
AudioClipPtr DoorOpen();
AudioClipPtr DoorClose();
AudioClipPtr DoorLocked();

}  // namespace driftline::sounds
