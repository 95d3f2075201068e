#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Label;
class Slider;

/// Writes a slider's value, with one decimal.
class VKTA_UISliderTextReader : public Component {
public:
    Ref<Slider> slider;  ///< Found among the parents when it is not linked.
    Ref<Label> text;     ///< Found among the children.

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace driftline
