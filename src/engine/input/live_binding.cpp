/*
 * Resolves a binding's texts into controls once, when it is built, and then reads them on demand.
 * A plain binding reads one control. A composite holds one child per part, each with a direction,
 * and adds up what the children push. The filter is checked at the plain bindings, and processors
 * run on the way out: those of a part first, then those of its composite.
 */
#include "engine/input/live_binding.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/data_node.h"
#include "engine/input/device_state.h"

namespace driftline {

LiveBinding::LiveBinding(const ActionBinding& binding)
    : control(ResolveControl(binding.path)), group(binding.group), processors(binding.processors) {
    if (!binding.composite.empty()) {
        SetUpComposite(binding);
    }
}

// The shape has to be set before the parts are added, as DirectionOfPart looks a part's name up
// under the current shape.
void LiveBinding::SetUpComposite(const ActionBinding& binding) {
    BindingOption composite = BindingOption::ParseList(binding.composite).front();
    if (composite.Name() == "1DAxis") {
        shape = Shape::Axis;
        minValue = composite.Take("minValue", minValue);
        maxValue = composite.Take("maxValue", maxValue);
    } else if (composite.Name() == "2DVector") {
        shape = Shape::Vector;
        // Clamped before the cast, so that the result is one of the three modes: 5 becomes 2,
        // Analogue.
        mode = static_cast<VectorMode>(RoundToInt(Clamp(composite.Take("mode", 0.0f), 0.0f, 2.0f)));
    } else {
        throw DataError(fmt::format("there is no composite \"{}\"", composite.Name()));
    }
    composite.RejectOtherParameters();
    for (const ActionBinding& part : binding.parts) {
        parts.emplace_back(part).direction = DirectionOfPart(part.name);
    }
}

Vec2 LiveBinding::DirectionOfPart(std::string_view role) const {
    struct Role {
        Shape shape;
        std::string_view name;
        Vec2 direction;
    };
    static constexpr Role roles[] = {
        {Shape::Axis, "negative", {-1, 0}}, {Shape::Axis, "positive", {1, 0}},
        {Shape::Vector, "left", {-1, 0}},   {Shape::Vector, "right", {1, 0}},
        {Shape::Vector, "down", {0, -1}},   {Shape::Vector, "up", {0, 1}},
    };
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    for (const Role& known : roles) {
        // Only the binding's text is lowered, so "Up" finds "up" and the names in the table must
        // stay in lower case.
        if (known.shape == shape && std::ranges::equal(known.name, role, {}, {}, lowerCase)) {
            return known.direction;
        }
    }
    throw DataError(fmt::format("the composite has no part \"{}\"", role));
}

// A composite is not filtered itself. Its parts are, so it can still read from those that pass.
std::optional<Vec2> LiveBinding::Read(const BindingFilter* filter) const {
    if (shape == Shape::Control && !Passes(filter)) {
        return std::nullopt;
    }
    const std::optional<Vec2> value = shape == Shape::Control ? control.read() : ReadComposite(filter);
    return value ? processors.Apply(*value) : value;
}

// The sum stays empty until a part gives a value, which keeps "no device" apart from "at rest".
// Left and right held together give (0, 0), a value; no readable part gives nothing.
std::optional<Vec2> LiveBinding::ReadComposite(const BindingFilter* filter) const {
    const bool isDigital = shape == Shape::Vector && mode != VectorMode::Analogue;
    std::optional<Vec2> sum;
    for (const LiveBinding& part : parts) {
        if (const std::optional<Vec2> value = part.Read(filter)) {
            // Only x of a part counts. In the digital modes it becomes 0 or 1 at the threshold.
            const float push = isDigital ? static_cast<float>(value->x >= pressThreshold) : value->x;
            sum = sum.value_or(Vec2::zero) + part.direction * push;
        }
    }
    if (sum && shape == Shape::Axis) {
        return Vec2{Clamp(sum->x, minValue, maxValue), 0.0f};
    }
    // Right and up held give (1, 1), which is shortened to about (0.71, 0.71) so that diagonals
    // are no stronger.
    return sum && mode == VectorMode::DigitalNormalized ? sum->Normalized() : sum;
}

bool LiveBinding::Passes(const BindingFilter* filter) const {
    if (filter == nullptr) {
        return true;
    }
    // An empty mask or device list lets everything through.
    const bool inGroup = filter->bindingMask.empty() || filter->bindingMask == group;
    return inGroup && (filter->devices.empty() || std::ranges::count(filter->devices, control.device) > 0);
}

}  // namespace driftline
