/*
 * Turns JSON files into a CarDesign by laying one file over another. ReadCarDesign applies the
 * base car first and the vehicle second, through the same Overlay functions. A key that is absent
 * leaves the field as the earlier layer set it, and a value out of range or an unknown field is
 * reported as an error in the data.
 */
#include "content/cars/car_design.h"

#include "engine/core/data_node.h"

namespace driftline {
namespace {

// The check runs only when this file has the key, so an error is blamed on the file that holds the
// bad value. A mass of 0 or -5 fails, while a missing mass keeps the earlier one.
void ReadPositive(const DataNode& node, std::string_view key, float& field) {
    node.Read(key, field);
    if (node.Has(key) && field <= 0.0f) {
        node[key].Fail("a number above 0");
    }
}

void Overlay(const DataNode& node, EngineDesign& engine) {
    ReadPositive(node, "torque", engine.torque);
    ReadPositive(node, "peakRpm", engine.peakRpm);
    ReadPositive(node, "idleRpm", engine.idleRpm);
    ReadPositive(node, "maxRpm", engine.maxRpm);
    ReadPositive(node, "turboBoost", engine.turboBoost);
    node.ReadEnum("sound", engine.sound,
                  {"StraightSix", "InlineFour", "V8", "Diesel", "Tractor", "Motorbike"});
}

void Overlay(const DataNode& node, GearboxDesign& gearbox) {
    node.Read("ratios", gearbox.ratios);
    // The test for empty must come first, because the minimum of an empty range is undefined.
    if (node.Has("ratios") && (gearbox.ratios.empty() || std::ranges::min(gearbox.ratios) <= 0.0f)) {
        node["ratios"].Fail("one or more ratios above 0");
    }
    ReadPositive(node, "finalDrive", gearbox.finalDrive);
    node.Read("shiftSeconds", gearbox.shiftSeconds);
    node.Read("shiftUpRpm", gearbox.shiftUpRpm);
    node.Read("shiftDownRpm", gearbox.shiftDownRpm);
}

void Overlay(const DataNode& node, AxleDesign& axle) {
    ReadPositive(node, "travel", axle.travel);
    ReadPositive(node, "spring", axle.spring);
    node.Read("damper", axle.damper);
    node.Read("antiRoll", axle.antiRoll);
    node.Read("leastDriftGrip", axle.leastDriftGrip);
}

// A section is merged field by field. A vehicle whose engine states only a torque keeps the base
// car's rpm limits and sound.
template <class Section>
void OverlaySection(const DataNode& file, std::string_view key, Section& section) {
    if (file.Has(key)) {
        Overlay(file[key], section);
    }
}

void Overlay(const DataNode& file, CarDesign& car) {
    file.ReadEnum("body", car.body, {"Coupe", "Hatchback", "Muscle", "Van", "Tractor", "Motorbike"});
    file.Read("paint", car.paint);
    ReadPositive(file, "mass", car.mass);
    file.Read("drag", car.drag);
    file.Read("centerOfMass", car.centerOfMass);
    file.Read("downForce", car.downForce);
    // The names follow the order of the Drive enumerators, so a new drive needs the same place in
    // both.
    file.ReadEnum("drive", car.drive, {"Front", "Rear", "All"});
    file.Read("nitrous", car.nitrous);
    ReadPositive(file, "torqueScale", car.torqueScale);
    file.Read("steerAngle", car.steerAngle);
    file.Read("tractionHelp", car.tractionHelp);
    file.Read("brakeTorque", car.brakeTorque);
    file.Read("handbrake", car.handbrake);
    file.Read("leastHalfTrack", car.leastHalfTrack);
    file.Read("followsPresets", car.followsPresets);
    OverlaySection(file, "engine", car.engine);
    OverlaySection(file, "gearbox", car.gearbox);
    OverlaySection(file, "frontAxle", car.frontAxle);
    OverlaySection(file, "rearAxle", car.rearAxle);
    // This comes last, since a key not read by then counts as unknown. A misspelt "mas" is thus
    // refused and not silently ignored.
    file.RejectUnreadFields();
}

}  // namespace

CarDesign ReadCarDesign(const DataNode& base, const DataNode& vehicle) {
    // The names come from the vehicle alone, and are read before its overlay, which would
    // otherwise reject them as unread fields.
    CarDesign car{.name = vehicle["name"].As<std::string>(),
                  .displayName = vehicle["displayName"].As<std::string>()};
    // With a mass of 1300 in the base and 900 in the vehicle, the car ends up with 900. Swapping
    // the two calls would make the base win.
    Overlay(base, car);
    Overlay(vehicle, car);
    return car;
}

}  // namespace driftline
