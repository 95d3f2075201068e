#pragma once

#include "engine/input/action.h"
#include "engine/input/binding_options.h"
#include "engine/input/control.h"

namespace driftline {

/// A binding whose texts have been resolved, ready to be read every frame.
class LiveBinding {
public:
    /// Throws DataError.
    explicit LiveBinding(const ActionBinding& binding);

    /// Nothing while none of its controls is there, so that no processor makes a value out of an absent
    /// device.
    std::optional<Vec2> Read(const BindingFilter* filter) const;
    bool IsRelative() const { return control.isRelative; }

private:
    enum class Shape { Control, Axis, Vector };
    /// The numbers are those of "2DVector(mode=...)".
    enum class VectorMode { DigitalNormalized, Digital, Analogue };

    void SetUpComposite(const ActionBinding& binding);
    Vec2 DirectionOfPart(std::string_view role) const;
    std::optional<Vec2> ReadComposite(const BindingFilter* filter) const;
    bool Passes(const BindingFilter* filter) const;

    Shape shape = Shape::Control;
    Control control;
    std::string group;
    ProcessorChain processors;
    std::vector<LiveBinding> parts;
    Vec2 direction;  ///< Which way a part pushes its composite.
    float minValue = -1.0f;
    float maxValue = 1.0f;
    VectorMode mode = VectorMode::DigitalNormalized;
};

}  // namespace driftline
