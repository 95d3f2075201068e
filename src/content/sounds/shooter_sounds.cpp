/*
 * Composes the shooter's sounds from a few building blocks. Clack, Swish and Thud return patches
 * for contact, movement and weight; + lays patches over each other and Delayed moves one later.
 * OneShot then makes a single clip of the result, while Steps uses Takes to get several. Gunshot
 * and Footsteps choose a recipe by enumerator, and the pieces are independent of each other, so
 * one sound can be tuned alone unless a shared block is changed.
 */
#include "content/sounds/shooter_sounds.h"

#include <fmt/core.h>

#include "content/kit/synthesis.h"
#include "content/sounds/chime.h"

namespace driftline::sounds {

using namespace synth;
using enum Wave;

namespace {

/// The crack of the bullet, the blast that dulls as it spreads, and the thump that gives it weight.
AudioClipPtr Report(std::string_view name, float blastHz, float thumpHz, float seconds, float echo) {
    // The crack is the same for every gun that comes through here; the rest follows the arguments.
    // For the pistol the blast falls from 5200 to 624 Hz over 0.2 s and the thump from 240 to 72
    // Hz over 0.12 s.
    return OneShot(name,
                   {{.wave = Hiss, .hz = 2500, .attack = 0.0003f, .decay = 0.025f, .gain = 0.8f},
                    {.wave = Rumble, .hz = blastHz, .endHz = 0.12f * blastHz, .decay = seconds, .gain = 1.2f},
                    {.wave = Sine, .hz = thumpHz, .endHz = 0.3f * thumpHz, .decay = 0.6f * seconds}},
                   {.peak = 0.75f, .drive = 3.0f, .echo = echo});
}

/// Two pieces of metal meeting.
Patch Clack(float hz, float start = 0.0f) {
    // The three layers share one start, so they are heard as a single hit, and their pitches move
    // together: 1300 gives noise at 2210, metal at 1300 and a body at 260 Hz.
    return {{.wave = Noise, .hz = 1.7f * hz, .start = start, .decay = 0.03f, .sharpness = 2},
            {.wave = Metal, .hz = hz, .start = start, .decay = 0.06f, .gain = 0.5f},
            {.wave = Sine, .hz = 0.2f * hz, .start = start, .decay = 0.04f, .gain = 0.4f}};
}

Patch Swish(float fromHz, float toHz, float seconds, float gain = 1.0f) {
    return {{.wave = Noise,
             .hz = fromHz,
             .endHz = toHz,
             .attack = 0.35f * seconds,
             .decay = 0.65f * seconds,
             .gain = gain,
             .sharpness = 1.5f}};
}

// The tone drops an octave while it fades, and the rumble four times above its starting pitch is
// gone a little sooner. A change here is heard in footsteps, jumps, landings, injuries, crates,
// doors and the launcher.
Patch Thud(float hz, float seconds) {
    return {{.wave = Sine, .hz = hz, .endHz = 0.5f * hz, .attack = 0.003f, .decay = seconds},
            {.wave = Rumble, .hz = 4.0f * hz, .attack = 0.002f, .decay = 0.7f * seconds, .gain = 0.7f}};
}

// The thud is common to every footing, so the surface patch alone tells them apart. Gives four
// takes of the step.
std::vector<AudioClipPtr> Steps(std::string_view name, const Patch& surface) {
    return Takes(name, 4, Thud(110, 0.08f) + surface, {.peak = 0.5f});
}

}  // namespace

AudioClipPtr Gunshot(Gun gun) {
    // There is no default case, so a compiler can warn when a new gun is not handled. The numbers
    // passed to Report are the blast's pitch, the thump's pitch, the length in seconds and the
    // echo.
    switch (gun) {
        case Gun::Pistol: return Report("Pistol", 5200, 240, 0.2f, 0.4f);
        case Gun::Revolver: return Report("Revolver", 4200, 180, 0.38f, 0.6f);
        case Gun::SubmachineGun: return Report("Submachine gun", 6000, 300, 0.11f, 0.25f);
        case Gun::Rifle: return Report("Rifle", 4600, 190, 0.19f, 0.45f);
        case Gun::Shotgun: return Report("Shotgun", 3000, 130, 0.5f, 0.6f);
        case Gun::Sniper: return Report("Sniper", 6500, 150, 0.65f, 1.0f);
        case Gun::Launcher:
            return OneShot("Launcher", Thud(130, 0.25f) + Swish(2400, 500, 0.8f, 0.7f),
                           {.drive = 2, .echo = 0.4f});
        // Leaves the switch for the return below, which also ends the function for a value outside
        // the enumerators.
        case Gun::Energy: break;
    }
    return OneShot("Energy gun",
                   {{.wave = Saw, .hz = 2400, .endHz = 220, .decay = 0.25f, .cutoff = 4500},
                    {.wave = Sine, .hz = 700, .endHz = 90, .decay = 0.2f}},
                   {.peak = 0.55f, .echo = 0.3f});
}

// The time given moves the three actions but does not stretch them. At 1.5 s they start at 0.12,
// 0.75 and 1.2 s; at 3 s, at 0.24, 1.5 and 2.4 s. In a very short reload they therefore overlap.
AudioClipPtr Reload(float seconds) {
    const Patch magazineOut = Clack(1300) + Delayed(Swish(1800, 900, 0.2f, 0.25f), 0.04f);
    // The mirror image of taking it out: here the swish rises first and the clack comes at 0.1 s,
    // close to the end of the 0.12 s movement.
    const Patch magazineIn = Swish(900, 1700, 0.12f, 0.25f) + Clack(850, 0.1f);
    const Patch slide = Clack(1600) + Clack(1050, 0.11f);
    // The time is part of the name, so reloads of different lengths are named differently. It is
    // rounded to two decimals: 1.499 and 1.501 both give "Reload in 1.50 s".
    return OneShot(fmt::format("Reload in {:.2f} s", seconds),
                   Delayed(magazineOut, 0.08f * seconds) + Delayed(magazineIn, 0.5f * seconds) +
                       Delayed(slide, 0.8f * seconds),
                   {.peak = 0.5f});
}

AudioClipPtr EmptyMagazine() {
    return OneShot("Empty magazine", Clack(1900), {.peak = 0.4f});
}

AudioClipPtr Holster() {
    return OneShot("Holster", Clack(950) + Swish(1900, 700, 0.25f, 0.4f), {.peak = 0.35f});
}

AudioClipPtr Unholster() {
    // Holster reversed: the movement rises and ends in the clack at 0.18 s, where Holster begins
    // with the clack and falls away.
    return OneShot("Unholster", Swish(700, 1900, 0.22f, 0.4f) + Clack(1250, 0.18f), {.peak = 0.4f});
}

AudioClipPtr MeleeSwing() {
    return OneShot("Melee swing", Swish(2600, 600, 0.28f), {.peak = 0.55f});
}

AudioClipPtr HitMarker() {
    return OneShot("Hit marker",
                   {{.wave = Triangle, .hz = 1900, .decay = 0.06f},
                    {.wave = Noise, .hz = 4200, .decay = 0.02f, .gain = 0.6f}},
                   {.peak = 0.4f});
}

AudioClipPtr Explosion() {
    const Patch blast = {{.wave = Rumble, .hz = 3200, .endHz = 110, .hold = 0.04f, .decay = 1.9f},
                         {.wave = Sine, .hz = 95, .endHz = 28, .decay = 1.1f}};
    // The debris layer has a start of 0.2 s, so the first moment belongs to the blast alone.
    const Patch debris =
        Scatter({.wave = Noise, .hz = 1400, .start = 0.2f, .decay = 0.06f, .gain = 0.14f}, 24, 1.3f);
    return OneShot("Explosion", blast + debris, {.peak = 0.95f, .drive = 3.5f, .echo = 0.8f});
}

AudioClipPtr CrateBreak() {
    const Patch planks = Scatter({.wave = Noise, .hz = 520, .decay = 0.09f, .sharpness = 7}, 10, 0.45f);
    const Patch splinters = Scatter({.wave = Noise, .hz = 2600, .decay = 0.03f, .gain = 0.7f}, 14, 0.2f);
    return OneShot("Crate break", Thud(150, 0.16f) + planks + splinters, {.drive = 1.5f});
}

std::vector<AudioClipPtr> Footsteps(Footing footing) {
    switch (footing) {
        case Footing::Grass:
            return Steps("Step on grass",
                         Scatter({.wave = Noise, .hz = 3400, .attack = 0.01f, .decay = 0.06f, .gain = 0.3f},
                                 8, 0.13f));
        case Footing::Metal:
            return Steps("Step on metal", {{.wave = Metal, .hz = 390, .decay = 0.28f, .gain = 0.7f},
                                           {.wave = Metal, .hz = 1130, .decay = 0.12f, .gain = 0.3f}});
        case Footing::Mud:
            return Steps(
                "Step in mud",
                {{.wave = Noise, .hz = 350, .endHz = 1300, .attack = 0.05f, .decay = 0.18f, .sharpness = 6}});
        case Footing::Wood:
            return Steps("Step on wood", {{.wave = Triangle, .hz = 205, .decay = 0.11f, .gain = 0.8f},
                                          {.wave = Noise, .hz = 640, .decay = 0.07f, .sharpness = 6}});
        // Concrete is made after the switch, which gives every path a return.
        case Footing::Concrete: break;
    }
    return Steps("Step on concrete",
                 {{.wave = Noise, .hz = 1500, .decay = 0.04f, .gain = 0.8f},
                  {.wave = Noise, .hz = 2600, .start = 0.05f, .decay = 0.05f, .gain = 0.25f}});
}

AudioClipPtr Jump() {
    return OneShot("Jump", Thud(130, 0.06f) + Swish(500, 1400, 0.2f, 0.5f), {.peak = 0.35f});
}

AudioClipPtr Landing() {
    // The second, shorter thud follows 0.04 s after the first, like one foot after the other.
    return OneShot("Landing", Thud(95, 0.18f) + Delayed(Thud(120, 0.08f), 0.04f), {.peak = 0.6f});
}

AudioClipPtr Dash() {
    return OneShot("Dash", Swish(300, 1700, 0.4f) + Swish(160, 90, 0.3f), {.peak = 0.55f});
}

AudioClipPtr Hurt() {
    const Patch grunt = {
        {.wave = Saw, .hz = 170, .endHz = 95, .attack = 0.015f, .decay = 0.25f, .cutoff = 750}};
    return OneShot("Hurt", Thud(100, 0.14f) + grunt, {.peak = 0.6f, .drive = 1.5f});
}

AudioClipPtr PickUp() {
    return OneShot("Pick-up", Clack(1100) + Delayed(Chime({76, 83}, 0.07f, 0.2f), 0.03f), {.peak = 0.45f});
}

AudioClipPtr PowerUp() {
    return OneShot("Power-up", Chime({69, 73, 76, 81, 85}, 0.055f, 0.4f), {.peak = 0.5f, .echo = 0.4f});
}

AudioClipPtr DoorOpen() {
    const Patch hinge = {{.wave = Noise,
                          .hz = 520,
                          .endHz = 880,
                          .start = 0.08f,
                          .attack = 0.15f,
                          .decay = 0.5f,
                          .gain = 0.3f,
                          .sharpness = 30}};
    return OneShot("Door open", Clack(800) + hinge, {.peak = 0.5f});
}

AudioClipPtr DoorClose() {
    // The delay applies to everything in its brackets: the thud comes at 0.2 s and the clack, with
    // 0.02 s of its own, at 0.22 s. Both fall just before the 0.25 s swish runs out.
    return OneShot("Door close",
                   Swish(500, 300, 0.25f, 0.2f) + Delayed(Thud(100, 0.2f) + Clack(750, 0.02f), 0.2f),
                   {.peak = 0.6f, .echo = 0.3f});
}

AudioClipPtr DoorLocked() {
    // The gaps of 0.09 and 0.11 s and the differing pitches keep the rattle from sounding
    // mechanical.
    return OneShot("Door locked", Clack(620) + Clack(700, 0.09f) + Clack(600, 0.2f), {.peak = 0.5f});
}

}  // namespace driftline::sounds
