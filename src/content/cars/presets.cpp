/*
 * Turns a data list into driving presets. ReadPresets starts each one as a new BehaviorType and
 * passes it through four readers, one for each group of fields, which overwrite what the data
 * states. The name and the steering curve are asked for outright, while the number lists may be
 * left out. Unread fields are rejected at the end, once the readers have had their turn.
 */
#include "content/cars/presets.h"

#include "engine/core/data_node.h"

namespace driftline {
namespace {

// A list of exactly as many numbers as there are fields: a range, or the four figures of a friction curve.
void ReadNumbers(const DataNode& node, std::string_view key, std::initializer_list<float*> fields) {
    // A missing key leaves the fields at the values they came with.
    if (!node.Has(key)) {
        return;
    }
    const auto numbers = node[key].As<std::vector<float>>();
    // The count is checked before the loop, which indexes the fields by the length of the list
    // from the data.
    if (numbers.size() != fields.size()) {
        node[key].Fail("a list of " + std::to_string(fields.size()) + " numbers");
    }
    // An initializer_list has no index operator, so std::data supplies a pointer to its first
    // element. The numbers fill the fields in the order the caller names them.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        *std::data(fields)[i] = numbers[i];
    }
}

void ReadAids(const DataNode& node, BehaviorType& preset) {
    node.Read("ABS", preset.ABS);
    node.Read("ESP", preset.ESP);
    node.Read("TCS", preset.TCS);
    node.Read("steeringHelper", preset.steeringHelper);
    node.Read("tractionHelper", preset.tractionHelper);
    node.Read("turnHelper", preset.turnHelper);
    node.Read("angularDragHelper", preset.angularDragHelper);
    // The first number goes to the minimum and the second to the maximum, so [0.1, 0.3] gives a
    // strength from 0.1 to 0.3.
    ReadNumbers(node, "steeringHelperStrength",
                {&preset.steeringHelperStrengthMinimum, &preset.steeringHelperStrengthMaximum});
    ReadNumbers(node, "tractionHelperStrength",
                {&preset.tractionHelperStrengthMinimum, &preset.tractionHelperStrengthMaximum});
    ReadNumbers(node, "turnHelperStrength",
                {&preset.turnHelperStrengthMinimum, &preset.turnHelperStrengthMaximum});
    ReadNumbers(node, "angularDragHelperStrength",
                {&preset.angularDragHelperMinimum, &preset.angularDragHelperMaximum});
}

void ReadSteering(const DataNode& node, BehaviorType& preset) {
    // Fetched without a check for the key, because a preset has to bring its own curve.
    // ShippedSettings also takes the first preset's curve as the general one.
    preset.steeringCurve = node["steeringCurve"].As<Curve>();
    node.Read("counterSteering", preset.counterSteering);
    node.Read("limitSteering", preset.limitSteering);
    ReadNumbers(node, "counterSteerFactor", {&preset.counterSteeringMinimum, &preset.counterSteeringMaximum});
    ReadNumbers(node, "steeringSpeed", {&preset.steeringSpeedMinimum, &preset.steeringSpeedMaximum});
}

void ReadChassis(const DataNode& node, BehaviorType& preset) {
    node.Read("angularDrag", preset.angularDrag);
    node.Read("antiRollMinimum", preset.antiRollMinimum);
    // Position alone ties these names to the differential types, so a change in that enum's order
    // has to be repeated here.
    node.ReadEnum("differential", preset.differentialType, {"Open", "Limited", "FullLocked"});
    node.Read("shiftThreshold", preset.gearShiftingThreshold);
    ReadNumbers(node, "shiftSeconds", {&preset.gearShiftingDelayMinimum, &preset.gearShiftingDelayMaximum});
}

void ReadTyres(const DataNode& node, BehaviorType& preset) {
    node.Read("driftMode", preset.driftMode);
    // The order is extremum slip, extremum value, asymptote slip, asymptote value. For example,
    // [0.4, 1.0, 0.8, 0.5] puts the peak of 1.0 at a slip of 0.4, and the level of 0.5 at a slip
    // of 0.8.
    ReadNumbers(node, "frontForwardGrip",
                {&preset.forwardExtremumSlip_F, &preset.forwardExtremumValue_F,
                 &preset.forwardAsymptoteSlip_F, &preset.forwardAsymptoteValue_F});
    ReadNumbers(node, "rearForwardGrip",
                {&preset.forwardExtremumSlip_R, &preset.forwardExtremumValue_R,
                 &preset.forwardAsymptoteSlip_R, &preset.forwardAsymptoteValue_R});
    ReadNumbers(node, "frontSidewaysGrip",
                {&preset.sidewaysExtremumSlip_F, &preset.sidewaysExtremumValue_F,
                 &preset.sidewaysAsymptoteSlip_F, &preset.sidewaysAsymptoteValue_F});
    ReadNumbers(node, "rearSidewaysGrip",
                {&preset.sidewaysExtremumSlip_R, &preset.sidewaysExtremumValue_R,
                 &preset.sidewaysAsymptoteSlip_R, &preset.sidewaysAsymptoteValue_R});
}

}  // namespace

std::vector<BehaviorType> ReadPresets(const DataNode& list) {
    std::vector<BehaviorType> presets;
    for (const DataNode& node : list.Items()) {
        // The reference holds for this pass only, as the next emplace_back may move the vector's
        // storage.
        BehaviorType& preset = presets.emplace_back();
        preset.behaviorName = node["name"].As<std::string>();
        ReadAids(node, preset);
        ReadSteering(node, preset);
        ReadChassis(node, preset);
        ReadTyres(node, preset);
    }
    // ShippedSettings calls front() on this list, so an empty one has to be refused here.
    if (presets.empty()) {
        list.Fail("one or more presets");
    }
    // Has to follow the readers, since a field counts as unread until one of them has asked for
    // it.
    list.RejectUnreadFields();
    return presets;
}

}  // namespace driftline
