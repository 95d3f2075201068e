/*
 * Keeps named axes that mix held buttons with analogue controls. Once per Actions stage a hook
 * samples the controls of each axis and then eases its button value, and the getters only combine
 * what was stored, so they agree until the next sample. Lookups go through Find, which creates an
 * empty axis for an unknown name.
 */
#include "engine/input/named_axes.h"

#include "engine/core/log.h"
#include "engine/input/control.h"
#include "engine/input/device_state.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace driftline {
namespace {

constexpr float mouseUnitsPerPixel = 0.1f;

std::vector<Control> ResolveAll(const std::vector<std::string>& paths) {
    std::vector<Control> controls;
    std::ranges::transform(paths, std::back_inserter(controls), ResolveControl);
    return controls;
}

// Compares sizes but keeps the sign: of 0.4 and -0.7 it gives -0.7. On a tie the first one wins.
float Further(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

// An absent control counts as 0, and so does an empty list.
float Furthest(const std::vector<Control>& controls) {
    float furthest = 0.0f;
    for (const Control& control : controls) {
        furthest = Further(furthest, control.read().value_or(Vec2::zero).x);
    }
    return furthest;
}

}  // namespace

struct NamedAxes::Axis {
    explicit Axis(const AxisDefinition& definition)
        : definition(definition),
          negative(ResolveAll(definition.negative)),
          positive(ResolveAll(definition.positive)),
          analogue(ResolveAll(definition.analogue)) {
        // Sampled at once, so that the axis can be read before the next Actions stage. The eased
        // value still starts from 0.
        Sample();
    }

    void Sample() {
        const bool negativeHeld = Furthest(negative) >= pressThreshold;
        const bool positiveHeld = Furthest(positive) >= pressThreshold;
        // Both sides held cancel out to 0, while the axis still counts as held.
        buttons = static_cast<float>(positiveHeld) - static_cast<float>(negativeHeld);
        direct = Furthest(analogue) * definition.scale;
        // The old state must be saved before it is overwritten; WasPressed and WasReleased compare
        // the two.
        wasHeld = held;
        held = negativeHeld || positiveHeld;
    }

    void Ease(float seconds) {
        // With snap, a value of 0.6 drops to 0 when the negative button takes over, then moves
        // toward -1 in the same call. When both sides are held the product is 0, so nothing snaps
        // and gravity applies.
        if (definition.snap && eased * buttons < 0.0f) {
            eased = 0.0f;
        }
        // At a sensitivity of 3 and 60 frames per second this moves 0.05 a frame, so 1 is reached
        // after a third of a second.
        eased = MoveToward(eased, buttons,
                           (buttons != 0.0f ? definition.sensitivity : definition.gravity) * seconds);
    }

    AxisDefinition definition;
    std::vector<Control> negative;
    std::vector<Control> positive;
    std::vector<Control> analogue;
    float buttons = 0.0f;
    float eased = 0.0f;
    float direct = 0.0f;
    bool held = false;
    bool wasHeld = false;
};

NamedAxes::NamedAxes() {
    Define("Horizontal", {.negative = {"<Keyboard>/a", "<Keyboard>/leftArrow"},
                          .positive = {"<Keyboard>/d", "<Keyboard>/rightArrow"},
                          .analogue = {"<Gamepad>/leftStick/x"}});
    Define("Vertical", {.negative = {"<Keyboard>/s", "<Keyboard>/downArrow"},
                        .positive = {"<Keyboard>/w", "<Keyboard>/upArrow"},
                        .analogue = {"<Gamepad>/leftStick/y"}});
    Define("Mouse X", {.analogue = {"<Mouse>/delta/x"}, .scale = mouseUnitsPerPixel});
    Define("Mouse Y", {.analogue = {"<Mouse>/delta/y"}, .scale = mouseUnitsPerPixel});
    Define("Jump", {.positive = {"<Keyboard>/space", "<Gamepad>/buttonSouth"}});
    Define("Submit", {.positive = {"<Keyboard>/enter", "<Keyboard>/numpadEnter"}});
    Define("Cancel", {.positive = {"<Keyboard>/escape", "<Gamepad>/start"}});

    // Unscaled time keeps the easing independent of the game's time scale. The hook holds this
    // object's address, so the object must not move.
    World::Current().AddHook(Stage::Actions, [this] {
        for (auto& [name, axis] : axes) {
            axis->Sample();
            axis->Ease(Time::UnscaledDelta());
        }
    });
}

// Defined here because destroying the map needs the complete Axis, which the header only declares.
NamedAxes::~NamedAxes() = default;

void NamedAxes::Define(std::string_view name, const AxisDefinition& definition) {
    // Built before the map is touched, so an unknown control throws and leaves the old axis in
    // place. On success the old axis is destroyed, and with it any reference that Definition gave
    // out.
    auto axis = std::make_unique<Axis>(definition);
    FindOrAdd(axes, name) = std::move(axis);
}

const AxisDefinition& NamedAxes::Definition(std::string_view name) {
    return Find(name).definition;
}

float NamedAxes::Value(std::string_view name) {
    const Axis& axis = Find(name);
    return Further(axis.eased, axis.direct);
}

float NamedAxes::Raw(std::string_view name) {
    const Axis& axis = Find(name);
    return Further(axis.buttons, axis.direct);
}

bool NamedAxes::IsHeld(std::string_view name) {
    return Find(name).held;
}

bool NamedAxes::WasPressed(std::string_view name) {
    const Axis& axis = Find(name);
    return axis.held && !axis.wasHeld;
}

bool NamedAxes::WasReleased(std::string_view name) {
    const Axis& axis = Find(name);
    return !axis.held && axis.wasHeld;
}

NamedAxes::Axis& NamedAxes::Find(std::string_view name) {
    if (!axes.contains(name)) {
        Log::Error("There is no input axis \"{}\"", name);
        // The empty axis makes later lookups succeed, so the error is logged once per name. A
        // later Define can still replace it.
        Define(name, {});
    }
    return *axes.find(name)->second;
}

}  // namespace driftline
