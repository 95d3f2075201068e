/*
 * Reads small car designs laid over the base car, and checks that unstated fields come from the
 * base and that errors say where the mistake is.
 */
#include "content/cars/car_design.h"

#include <gmock/gmock.h>

#include "engine/core/data_node.h"

namespace driftline {
namespace {

CarDesign ReadOverBase(const std::string& fields) {
    // The fields are pasted in as raw JSON members, so they need no outer braces and no trailing
    // comma.
    const std::string text = R"({"name": "Test", "displayName": "Test", )" + fields + "}";
    return ReadCarDesign(DataNode::LoadAsset("cars/base.json"), DataNode::Parse(text, "test.json"));
}

TEST(CarDesign, StatesOnlyWhatDiffersFromTheBaseCar) {
    const CarDesign car = ReadOverBase(R"("engine": {"torque": 123})");
    EXPECT_EQ(car.engine.torque, 123.0f);
    // These two values come from cars/base.json and change with it.
    EXPECT_EQ(car.engine.maxRpm, 6000.0f);
    EXPECT_EQ(car.mass, 1350.0f);
}

TEST(CarDesign, NamesTheFileAndTheFieldThatIsWrong) {
    // In turn: an unknown field, a number out of range, an unknown choice and an empty list.
    const std::pair<std::string, std::string> cases[] = {
        {R"("engine": {"torqe": 1})", "torqe"},
        {R"("mass": 0)", "mass"},
        {R"("drive": "Middle")", "drive"},
        {R"("gearbox": {"ratios": []})", "ratios"},
    };
    for (const auto& c : cases) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { ReadOverBase(c.first); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                                        HasSubstr("test.json"), HasSubstr(c.second))));
    }
}

}  // namespace
}  // namespace driftline
