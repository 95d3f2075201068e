/*
 * Builds the keyframed clips of a held weapon and wires them into animator controllers. A clip
 * moves the whole weapon through the empty path, and single parts through "Action" and "Magazine".
 * The name of a one-shot clip doubles as the name of its state. AddPulsed lets a parameter lead
 * into that state, and AddOneShot leads back from it to the first one.
 */
#include "content/weapons/weapon_animations.h"

namespace driftline {
namespace {

constexpr float quickFade = 0.02f;

// Starts low and tilted, swings slightly past rest at 0.3 s and settles at 0.45 s.
AnimationClipPtr Draw() {
    return AnimationClip("Draw")
        .Move("", {{0.0f, {0.03f, -0.28f, -0.08f}}, {0.35f, {}}})
        .Turn("", {{0.0f, {45, 10, -20}}, {0.3f, {-3, 0, 2}}, {0.45f, {}}})
        .Share();
}

AnimationClip Cycle(float startsAt, float seconds, float travel) {
    return AnimationClip("Shoot").Move(
        "Action",
        {{startsAt, {}}, {startsAt + seconds * 0.4f, Vec3::back * travel}, {startsAt + seconds, {}}});
}

AnimationClip Slash() {
    return AnimationClip("Shoot")
        .Move("", {{0.0f, {}}, {0.04f, {0.06f, 0.12f, 0.0f}}, {0.15f, {-0.26f, 0.06f, 0.1f}}, {0.45f, {}}})
        .Turn("", {{0.0f, {}}, {0.04f, {0, 10, -25}}, {0.15f, {0, -25, 60}}, {0.45f, {}}});
}

AnimationClip Shot(WeaponShape shape) {
    switch (shape) {
        case WeaponShape::Pistol:
            return Cycle(0.0f, 0.1f, 0.04f).Turn("", {{0.0f, {}}, {0.04f, {-7, 0, 0}}, {0.16f, {}}});
        case WeaponShape::Shotgun: return Cycle(0.2f, 0.3f, 0.08f);
        case WeaponShape::Sniper: return Cycle(0.25f, 0.4f, 0.06f);
        case WeaponShape::Blade: return Slash();
        case WeaponShape::Graviton:
            return AnimationClip("Shoot").Scale("Action", {{0.0f, {1.3f, 1.3f, 1.0f}}, {0.25f, Vec3::one}});
        default: return Cycle(0.0f, 0.08f, 0.04f);
    }
}

AnimationClipPtr Reload(float seconds) {
    const auto at = [seconds](float share) { return share * seconds; };
    constexpr Vec3 canted{-16.0f, -18.0f, -28.0f};
    constexpr Vec3 raised{-0.02f, 0.03f, 0.03f};
    constexpr Vec3 pulledOut{0.0f, -0.4f, -0.05f};
    return AnimationClip("Reload")
        .Turn("", {{0.0f, {}},
                   {at(0.15f), canted},
                   {at(0.62f), canted},
                   {at(0.68f), canted * 1.2f},
                   {at(1.0f), {}}})
        .Move("", {{0.0f, {}}, {at(0.15f), raised}, {at(0.7f), raised}, {at(1.0f), {}}})
        .Move("Magazine", {{at(0.15f), {}}, {at(0.35f), pulledOut}, {at(0.45f), pulledOut}, {at(0.65f), {}}})
        .Move("Action", {{at(0.75f), {}}, {at(0.83f), Vec3::back * 0.04f}, {at(0.88f), {}}})
        .Share();
}

void AddPulsed(AnimatorController& controller, std::string parameter, const AnimationClipPtr& clip,
               float fade) {
    const AnimatorTransition onPulse{
        .to = clip->Name(), .when = {Condition::IsSet(std::move(parameter))}, .fadeSeconds = fade};
    // Goes to the front, so the pulse added last stands first: reloading, shooting, unholster,
    // then the ways back to Idle.
    controller.transitions.insert(controller.transitions.begin(), onPulse);
    AddOneShot(controller, clip);
}

}  // namespace

void AddOneShot(AnimatorController& controller, AnimationClipPtr clip) {
    controller.transitions.push_back(
        {.from = clip->Name(), .to = controller.states.front().name, .after = 1.0f});
    // Braces evaluate left to right, so the name is read before the clip is moved away.
    controller.states.push_back({clip->Name(), std::move(clip)});
}

AnimatorControllerPtr WeaponAnimations(WeaponShape shape, float reloadSeconds) {
    // Idle has to come first, since AddOneShot returns to whichever state is at the front.
    AnimatorController controller{{{"Idle"}}};
    AddPulsed(controller, "unholster", Draw(), 0.0f);
    AddPulsed(controller, "shooting", Shot(shape).Share(), quickFade);
    if (reloadSeconds > 0.0f) {
        AddPulsed(controller, "reloading", Reload(reloadSeconds), quickFade);
    }
    return std::make_shared<AnimatorController>(std::move(controller));
}

AnimatorControllerPtr HolsterAnimations() {
    const auto lowered =
        AnimationClip("Lowered").Move("", {{0.0f, {0.08f, -0.1f, -0.05f}}}).Hold(1.0f).Share();
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Raised"}, {"Lowered", lowered}},
        .transitions = {{.from = "Raised", .to = "Lowered", .when = {Condition::IsSet("hit")}},
                        {.from = "Lowered", .to = "Raised", .when = {Condition::IsSet("finished")}}}});
}

AnimationClipPtr PunchClip() {
    constexpr Vec3 drawnBack{-0.15f, -0.22f, -0.35f};
    return AnimationClip("Punch")
        .Move("", {{0.0f, drawnBack}, {0.12f, {}}, {0.18f, {}}, {0.4f, drawnBack}})
        .Share();
}

}  // namespace driftline
