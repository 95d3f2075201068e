/*
 * Poses the rider's figure: the hip comes from the motorbike's model, but hand, foot and lean are
 * fixed numbers that have to suit that model.
 */
#include "content/bikes/rider.h"

#include "content/cars/models/car_model.h"
#include "content/people/figure.h"

namespace driftline {

SceneObject& AddRider(SceneObject& parent) {
    SceneObject& rider = AddFigure(parent, "Rider", {.jacket = palette::blue, .helmet = true});
    Seat(rider, {.hip = ModelOf(BodyStyle::Motorbike).cabin.driverHip,
                 .rightHand = {0.28f, 1.02f, 0.36f},
                 .rightFoot = {0.25f, 0.46f, -0.32f},
                 .leanDegrees = 42.0f});
    return rider;
}

}  // namespace driftline
