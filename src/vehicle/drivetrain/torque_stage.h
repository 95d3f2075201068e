#pragma once

#include "engine/core/event.h"
#include "vehicle/car_part.h"

namespace driftline {

/// The torque that one stage of the drivetrain hands to the next.
struct VKTA_Output {
    float NM = 0.0f;
};

using VKTA_Event_Output = Event<const VKTA_Output&>;

/// A stage that feeds others: engine, clutch, gearbox. Each does its own physics step, so a stage that comes
/// before its feeder in the hierarchy works with the torque of the step before.
class TorqueStage : public CarPart {
public:
    float producedTorqueAsNM = 0.0f;
    VKTA_Event_Output outputEvent;
    VKTA_Output output;

    /// For builders: makes the next stage a listener.
    template <class Stage>
    void Feed(Stage& next) {
        outputEvent.Subscribe(next, &Stage::ReceiveOutput);
    }

protected:
    void PassOn(float torque) {
        output.NM = torque;
        outputEvent.Raise(output);
    }
};

}  // namespace driftline
