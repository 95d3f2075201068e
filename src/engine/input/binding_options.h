#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace driftline {

/// A composite, processor or interaction as a binding spells it: "ScaleVector2(x=0.25,y=0.25)".
class BindingOption {
public:
    /// Splits at the commas outside brackets. Throws DataError.
    static std::vector<BindingOption> ParseList(std::string_view text);

    const std::string& Name() const { return name; }
    float Take(std::string_view parameter, float fallback);
    /// Throws DataError when a parameter was never taken.
    void RejectOtherParameters() const;

private:
    void ParseParameters(std::string_view text);

    std::string name;
    std::vector<std::pair<std::string, float>> parameters;
};

/// Reshapes a control's value, one processor after the other.
class ProcessorChain {
public:
    /// Throws DataError.
    explicit ProcessorChain(std::string_view text);

    Vec2 Apply(Vec2 value) const;

private:
    std::vector<std::function<Vec2(Vec2)>> processors;
};

}  // namespace driftline
