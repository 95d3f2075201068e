/*
 * Turns the option text of a binding, such as "Scale(factor=2),Invert", into named options with
 * numeric parameters, and processor options into a chain of functions over Vec2. ParseList cuts up
 * the text, MakeProcessor takes the parameters it knows out of each option, and
 * RejectOtherParameters then throws for what is left, so that a misspelt parameter is an error and
 * not a silent default. All parsing happens while the chain is built; Apply only runs the finished
 * functions in written order.
 */
#include "engine/input/binding_options.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/data_node.h"
#include "engine/input/device_state.h"

namespace driftline {
namespace {

using Processor = std::function<Vec2(Vec2)>;

/// Removes the text up to and including the first of the separators, and returns what stood before it.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    // Without a separator the whole text is taken, and the minimum keeps remove_prefix inside it:
    // "a,b" gives "a" and leaves "b", then "b" gives "b" and leaves nothing.
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

Processor Scaling(Vec2 factors) {
    return [factors](Vec2 value) { return Scaled(value, factors); };
}

/// Maps min..max to 0..1, or to -1..1 when the resting value lies above min.
Processor Normalizing(BindingOption& option) {
    const float min = option.Take("min", 0.0f);
    const float max = option.Take("max", 1.0f);
    // With min=-1, max=1 and zero=0 the result is signed: 0.5 has the share 0.75 and becomes 0.5.
    // With the defaults, zero equals min and the share itself is the result.
    const bool isSigned = option.Take("zero", 0.0f) > min;
    return [=](Vec2 value) {
        const float share = InverseLerp(min, max, value.x);
        return Vec2{isSigned ? 2.0f * share - 1.0f : share, 0.0f};
    };
}

Processor MakeProcessor(BindingOption& option) {
    if (option.Name() == "Scale") {
        return Scaling(Vec2::one * option.Take("factor", 1.0f));
    }
    if (option.Name() == "ScaleVector2") {
        return Scaling({option.Take("x", 1.0f), option.Take("y", 1.0f)});
    }
    if (option.Name() == "Invert" || option.Name() == "InvertVector2") {
        return Scaling(-Vec2::one);
    }
    if (option.Name() == "Normalize") {
        return Normalizing(option);
    }
    if (option.Name() == "StickDeadzone") {
        return [](Vec2 value) { return WithoutDeadZone(value); };
    }
    // Names are compared exactly, so " Invert" after a comma and a space ends up here, as does the
    // empty name between two commas.
    throw DataError(fmt::format("there is no processor \"{}\"", option.Name()));
}

}  // namespace

std::vector<BindingOption> BindingOption::ParseList(std::string_view text) {
    std::vector<BindingOption> options;
    while (!text.empty()) {
        const std::size_t nameEnd = text.find_first_of("(,");
        // Has to be worked out before TakeUntil, which drops the separator.
        const bool hasParameters = nameEnd != std::string_view::npos && text[nameEnd] == '(';
        BindingOption& option = options.emplace_back();
        option.name = TakeUntil(text, "(,");
        if (hasParameters) {
            if (text.find(')') == std::string_view::npos) {
                throw DataError(fmt::format("\"{}\" lacks its closing bracket", option.name));
            }
            option.ParseParameters(TakeUntil(text, ")"));
            // The comma after a closing bracket still stands here; left in place, it would start
            // an option with an empty name.
            text.remove_prefix(text.starts_with(',') ? 1 : 0);
        }
    }
    return options;
}

void BindingOption::ParseParameters(std::string_view text) {
    while (!text.empty()) {
        std::string_view number = TakeUntil(text, ",");
        // "x=0.25" splits into "x" and "0.25". Without an equals sign the number is empty, which
        // from_chars reports as an error.
        const std::string_view parameter = TakeUntil(number, "=");
        float value = 0.0f;
        const char* last = number.data() + number.size();
        const auto [end, error] = std::from_chars(number.data(), last, value);
        // Comparing the end refuses numbers with text behind them, such as "2x".
        if (error != std::errc{} || end != last) {
            throw DataError(fmt::format("\"{}\" of \"{}\" needs a number", parameter, name));
        }
        parameters.emplace_back(parameter, value);
    }
}

// Removes the parameter it returns, which is how RejectOtherParameters knows what nobody asked
// for. Of a parameter given twice the first counts, and the second is left over to be rejected.
float BindingOption::Take(std::string_view parameter, float fallback) {
    const auto found = std::ranges::find(parameters, parameter, &std::pair<std::string, float>::first);
    if (found == parameters.end()) {
        return fallback;
    }
    const float value = found->second;
    parameters.erase(found);
    return value;
}

void BindingOption::RejectOtherParameters() const {
    if (!parameters.empty()) {
        throw DataError(fmt::format("\"{}\" has no parameter \"{}\"", name, parameters.front().first));
    }
}

ProcessorChain::ProcessorChain(std::string_view text) {
    for (BindingOption& option : BindingOption::ParseList(text)) {
        processors.push_back(MakeProcessor(option));
        // Must follow MakeProcessor, which takes the known parameters out.
        option.RejectOtherParameters();
    }
}

Vec2 ProcessorChain::Apply(Vec2 value) const {
    for (const Processor& processor : processors) {
        value = processor(value);
    }
    return value;
}

}  // namespace driftline
