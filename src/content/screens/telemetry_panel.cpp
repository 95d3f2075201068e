/*
 * Lays out the live figures of a car as two rows of titled columns and links each label to a field
 * of a telemetry component. FillTelemetryPanel adds the component to the panel, then calls
 * AddLines once per column, first for the car and then for each wheel. TelemetryTemplate wraps the
 * same work in a recipe with its own canvas.
 */
#include "content/screens/telemetry_panel.h"

#include "content/kit/widgets.h"
#include "vehicle/telemetry.h"

namespace driftline {
namespace {

using Telemetry = VKTA_Telemetry;
using WheelInfo = VKTA_Telemetry::WheelInfo;

constexpr float columnWidth = 190.0f;
// Four columns take 760, and the other 84 is for the space between and around them, 844 in all.
constexpr float panelWidth = 4.0f * columnWidth + 84.0f;
constexpr float fontSize = 15.0f;

// Adds one column and stores a new label in each listed field of the record. Pointers to members
// let the same code fill both the car's record and a wheel's.
template <class Record>
void AddLines(SceneObject& row, std::string_view title, Record& record,
              std::initializer_list<Ref<Label> Record::*> lines) {
    // Columns can differ in length, and this keeps their titles level.
    row.Get<Layout>()->alignment = Anchor::TopLeft;
    SceneObject& column =
        Column(row, std::string(title) + " Figures", {Anchor::TopLeft, {}, {columnWidth, 0}}, 0.0f);
    Caption(column, title).color = palette::accent;
    for (const auto line : lines) {
        // Counted before the label is added, when the caption is already a child, so the lines
        // under "Aids" are named Aids1 to Aids4.
        const std::string name = std::string(title) + std::to_string(column.Children().size());
        Label& label = Named(BodyText(column, "-"), name);
        label.fontSize = fontSize;
        record.*line = label;
    }
}

}  // namespace

void FillTelemetryPanel(SceneObject& panel) {
    Sized(panel, {panelWidth, 0.0f});
    // The panel must already have an Image.
    panel.Get<Image>()->color.a = 0.88f;
    auto& telemetry = panel.Add<Telemetry>();
    SceneObject& car = Row(panel, "CarFigures");
    AddLines(car, "Drivetrain", telemetry,
             {&Telemetry::physicalSpeed, &Telemetry::wheelSpeed, &Telemetry::engineRPM, &Telemetry::gear,
              &Telemetry::finalTorque});
    AddLines(car, "Aids", telemetry,
             {&Telemetry::ABS, &Telemetry::ESP, &Telemetry::TCS, &Telemetry::controllable});
    AddLines(car, "Asked for", telemetry,
             {&Telemetry::throttle_P, &Telemetry::steer_P, &Telemetry::brake_P, &Telemetry::handbrake_P,
              &Telemetry::clutch_P});
    AddLines(car, "Applied", telemetry,
             {&Telemetry::throttle_V, &Telemetry::steer_V, &Telemetry::brake_V, &Telemetry::handbrake_V,
              &Telemetry::clutch_V});

    SceneObject& wheels = Row(panel, "WheelFigures");
    for (const std::string_view corner : {"Front left", "Front right", "Rear left", "Rear right"}) {
        // The new record is filled within this call, so the reference is done with before the next
        // emplace_back can move the records. The order of the corners sets the index of each
        // wheel.
        AddLines(wheels, corner, telemetry.wheelInfos.emplace_back(),
                 {&WheelInfo::wheelName, &WheelInfo::RPM_Wheel, &WheelInfo::Torque_Wheel,
                  &WheelInfo::Brake_Wheel, &WheelInfo::Force_Wheel, &WheelInfo::Angle_Wheel,
                  &WheelInfo::Sideways_Wheel, &WheelInfo::Forward_Wheel, &WheelInfo::GroundHit_Wheel});
    }
}

Template TelemetryTemplate() {
    return {"VKTA_Telemetry", [](SceneObject& root) {
                FillTelemetryPanel(
                    Panel(MakeScreenCanvas(root), "TelemetryPanel", {Anchor::Left, {screenMargin, 0}}));
            }};
}

}  // namespace driftline
