/*
 * Copies a bike's state into the labels and the boost bar each frame, and leaves them unchanged
 * when there is no bike.
 */
#include "world/bike/bike_gauges.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "world/bike/bike_controll.h"

namespace driftline {
namespace {

std::string GearName(const BikeControll& bike) {
    if (bike.currentGear > 0) {
        return std::to_string(bike.currentGear);
    }
    // Gear 0 shows as reverse only once `Backward` has latched; until then it reads as neutral.
    return bike.Backward && !bike.NeutralGear ? "R" : "N";
}

}  // namespace

void BikeGauges::OnFrame() {
    if (!bike) {
        return;
    }
    speed->text =
        std::to_string(RoundToInt(bike->speed / BikeControll::speedPerMetrePerSecond * kmhPerMetrePerSecond));
    gear->text = GearName(*bike);
    boost->SetFillAmount(bike->powerShift / 100.0f);
}

}  // namespace driftline
