#include <gmock/gmock.h>

#include "engine/core/data_node.h"
#include "engine/core/number_format.h"

namespace driftline {
namespace {

TEST(NumberFormat, RoundsHalvesAwayFromZeroAndHasNoNegativeZero) {
    const std::tuple<double, int, const char*> cases[] = {
        {0.5, 0, "1"},    {2.5, 0, "3"},     {-2.5, 0, "-3"},         {-0.4, 0, "0"},
        {0.25, 1, "0.3"}, {-0.04, 1, "0.0"}, {1234567, 0, "1234567"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(FormatFixed(value, decimals), text);
    }
}

TEST(NumberFormat, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
    EXPECT_EQ(ParseInt("-12"), -12);
    for (const char* text : {"", "12x", "nan", "inf", "1e99", "+-1"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
    EXPECT_FALSE(ParseInt("99999999999"));
}

TEST(DataNode, OverwritesOnlyWhatTheFileStates) {
    const DataNode file = DataNode::Parse(R"({"mass": 900, "paint": "#ff000080", "gears": [3, 1.5]})", "car");
    float mass = 1350;
    float drag = 0.25f;
    file.Read("mass", mass);
    file.Read("drag", drag);
    EXPECT_EQ(mass, 900);
    EXPECT_EQ(drag, 0.25f);
    EXPECT_EQ(file["paint"].As<Color>(), Color::red.WithAlpha(128 / 255.0f));
    EXPECT_THAT(file["gears"].As<std::vector<float>>(), testing::ElementsAre(3, 1.5));
    EXPECT_NO_THROW(file.RejectUnreadFields());
}

TEST(DataNode, NamesTheFileTheFieldAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"axles": [{"at": [1, 2]}]})", "car.json: axles[0].at: expected a list of 3 numbers"},
        {R"({"axles": [{"at": [1, 2, "x"]}]})", "car.json: axles[0].at[2]: expected a number"},
        {R"({"axles": [{}]})", "car.json: axles[0]: expected a field \"at\""},
        {R"({"axles": [{"at": [1, 2, 3], "stear": true}]})", "car.json: axles[0].stear: unknown field"},
        {R"({"axles": )", "car.json: not valid JSON"},
    };
    for (const auto& [json, message] : cases) {
        const auto read = [text = json] {
            const DataNode file = DataNode::Parse(text, "car.json");
            file["axles"].Items().front()["at"].As<Vec3>();
            file.RejectUnreadFields();
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace driftline
