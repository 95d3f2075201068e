#pragma once

#include "engine/scene/component.h"

namespace driftline {

class BikeControll;
class Image;
class Label;

/// Shows a bike's speed in km/h, its gear and what is left of its boost.
class BikeGauges : public Component {
public:
    Ref<BikeControll> bike;
    Ref<Label> speed;
    Ref<Label> gear;
    Ref<Image> boost;

private:
    void OnFrame() override;
};

}  // namespace driftline
