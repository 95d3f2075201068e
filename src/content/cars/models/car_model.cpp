/*
 * Picks the function that makes each style's model, measures the result, and keeps one shared copy
 * per style. The one-piece body is derived from that model by adding its panels back in at their
 * hinges.
 */
#include "content/cars/models/car_model.h"

#include "content/cars/models/model_parts.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

CarModel BuildModel(BodyStyle style) {
    CarModel model = style == BodyStyle::Tractor     ? TractorModel()
                     : style == BodyStyle::Motorbike ? MotorbikeModel()
                                                     : ClosedCarModel(style);
    model.bounds = BoundsOf(model.body);
    for (const PanelModel& panel : model.panels) {
        // A panel's bounds are relative to its hinge, so the centre has to be shifted into the
        // model's frame, while the extents stay as they are.
        model.bounds.Include({panel.hinge + panel.bounds.center, panel.bounds.extents});
    }
    return model;
}

Bodywork BuildWholeBody(const CarModel& model) {
    BodyworkBuilder whole;
    whole.Add(model.body);
    for (const PanelModel& panel : model.panels) {
        whole.Add(panel.pieces, panel.hinge);
    }
    return whole.Build();
}

std::string NameOf(BodyStyle style) {
    return "body style " + std::to_string(static_cast<int>(style));
}

}  // namespace

const CarModel& ModelOf(BodyStyle style) {
    return *Assets::Shared<CarModel>(NameOf(style), [style] { return BuildModel(style); });
}

const Bodywork& WholeBodyOf(BodyStyle style) {
    return *Assets::Shared<Bodywork>(NameOf(style), [style] { return BuildWholeBody(ModelOf(style)); });
}

}  // namespace driftline
