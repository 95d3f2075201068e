/*
 * Checks the exact text that the codec puts into the settings store and how it reads that text
 * back. Array setters return false when they refuse a value, and getters return the default for a
 * missing key but an empty array for an entry they reject. A shared helper writes, compares the
 * stored text and reads again, so a change of format fails even if it still round-trips.
 */
#include "vehicle_control/customization/store_codec.h"

#include "engine/store/settings_store.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using Codec = VKTA_StoreCodec;
using Strings = std::vector<std::string>;
using StoreCodecTest = WorldTest;

template <class T>
void ExpectStoredAs(bool (*set)(std::string_view, const std::vector<T>&), auto get,
                    const std::vector<T>& array, std::string_view text) {
    EXPECT_TRUE(set("K", array));
    EXPECT_EQ(Store().GetString("K"), text);
    // With a default size of 1, a getter that fell back to its default would return one element,
    // so the empty arrays also prove that the entry itself was read.
    EXPECT_EQ(get("K", {}, 1), array) << text;
}

std::string Repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) {
        all += text;
    }
    return all;
}

TEST_F(StoreCodecTest, WritesArraysByteForByte) {
    ExpectStoredAs<int>(Codec::SetIntArray, Codec::GetIntArray, {1, 2}, "AQEAAAACAAAA");
    ExpectStoredAs<float>(Codec::SetFloatArray, Codec::GetFloatArray, {}, "AA==");
    ExpectStoredAs<Vec2>(Codec::SetVector2Array, Codec::GetVector2Array, {{0.5f, -2}}, "BAAAAD8AAADA");
    ExpectStoredAs<Vec3>(Codec::SetVector3Array, Codec::GetVector3Array, {{1, 2, 3}}, "BQAAgD8AAABAAABAQA==");
    ExpectStoredAs<Quat>(Codec::SetQuaternionArray, Codec::GetQuaternionArray, {{1, 2, 3, 4}},
                         "BgAAgD8AAABAAABAQAAAgEA=");
    ExpectStoredAs<Color>(Codec::SetColorArray, Codec::GetColorArray, {{1, 2, 3, 4}},
                          "BwAAgD8AAABAAABAQAAAgEA=");
    ExpectStoredAs<bool>(Codec::SetBoolArray, Codec::GetBoolArray, {true, false, true}, "AgMAAAAF");
    ExpectStoredAs<bool>(Codec::SetBoolArray, Codec::GetBoolArray, {}, "AgAAAAA=");
    ExpectStoredAs<bool>(Codec::SetBoolArray, Codec::GetBoolArray, std::vector(9, true), "AgkAAAD/AQ==");
    // Strings are stored end to end after the bar, as in abc for ab and c, so the part before it
    // has to tell where each one ends.
    ExpectStoredAs<std::string>(Codec::SetStringArray, Codec::GetStringArray, {"ab", "c"}, "AwIB|abc");
    ExpectStoredAs<std::string>(Codec::SetStringArray, Codec::GetStringArray, {}, "Aw==|");
    // The first string contains a bar itself, so a reader must split at the first bar only.
    ExpectStoredAs<std::string>(Codec::SetStringArray, Codec::GetStringArray, {"ş|€", "", "🚗"},
                                "AwMAAg==|ş|€🚗");
}

TEST_F(StoreCodecTest, VectorsAndColoursAreFloatArrays) {
    Codec::SetColor("K", {1, 1, 1, 1});
    EXPECT_EQ(Store().GetString("K"), "AAAAgD8AAIA/AACAPwAAgD8=");
    Codec::SetVector2("K", {0.5f, -2});
    EXPECT_EQ(Store().GetString("K"), "AAAAAD8AAADA");

    Codec::SetQuaternion("K", {1, 2, 3, 4});
    // These types share one layout, so a quaternion can be read as a colour, or as a vector by
    // dropping the fourth number.
    EXPECT_EQ(Codec::GetColor("K"), (Color{1, 2, 3, 4}));
    EXPECT_EQ(Codec::GetVector3("K"), (Vec3{1, 2, 3}));

    Codec::SetVector3("K", {1, 2, 3});
    // Three numbers are too few for a colour, which gives zeros and not the white default. A
    // quaternion becomes the identity instead.
    EXPECT_EQ(Codec::GetColor("K", Color::white), (Color{0, 0, 0, 0}))
        << "a default is for a missing key alone";
    EXPECT_EQ(Codec::GetQuaternion("K"), (Quat{0, 0, 0, 1}));
    EXPECT_EQ(Codec::GetColor("Missing", Color::white), Color::white);
    EXPECT_EQ(Codec::GetIntArray("Missing", 7, 2), (std::vector{7, 7}));
}

TEST_F(StoreCodecTest, BooleansAndLongsAreIntegers) {
    Store().SetInt("Two", 2);
    // A stored 2 does not count as true, and since the key exists the default does not apply.
    EXPECT_FALSE(Codec::GetBool("Two", true));
    EXPECT_TRUE(Codec::GetBool("Missing", true));

    // 0xFFFFFFFF splits into a low half of -1 and a high half of 0. Joining them must not extend
    // the sign of the low half, or the value would read back as -1.
    const std::tuple<std::int64_t, int, int> cases[] = {
        {-1, -1, -1}, {1LL << 32, 0, 1}, {0xFFFFFFFFLL, -1, 0}};
    for (const auto& [value, low, high] : cases) {
        Codec::SetLong("K", value);
        EXPECT_EQ(Store().GetInt("K_lowBits", 9), low);
        EXPECT_EQ(Store().GetInt("K_highBits", 9), high);
        EXPECT_EQ(Codec::GetLong("K"), value);
        EXPECT_EQ(Codec::GetLong("Missing", value), value);
    }
}

TEST_F(StoreCodecTest, ARefusedStringArrayLeavesTheOldEntry) {
    // The limit counts UTF-16 units, not bytes or characters: 255 euro signs are 255 units and
    // pass, although they take 765 bytes, while 128 cars are 256 units and fail.
    const Strings longest{Repeated("€", 255)};
    EXPECT_TRUE(Codec::SetStringArray("K", longest));

    EXPECT_FALSE(Codec::SetStringArray("K", Strings{"fits", Repeated("🚗", 128)}));
    EXPECT_EQ(log.Take("Strings cannot be longer than 255 characters when setting K"), 1);
    const std::optional<std::string> withGap[] = {"fits", std::nullopt};
    EXPECT_FALSE(Codec::SetStringArray("K", withGap));
    EXPECT_EQ(log.Take("Can't save null entries in the string array when setting K"), 1);

    EXPECT_EQ(Codec::GetStringArray("K"), longest);
}

TEST_F(StoreCodecTest, ARejectedEntryLogsOneLineReadsEmptyAndStays) {
    // The plus turns each lambda into a plain function pointer, so that all three fit one table
    // column. A reader that fell back to its default would report a size of 3 instead of 0.
    const auto floats = +[] { return Codec::GetFloatArray("K", 1, 3).size(); };
    const auto bools = +[] { return Codec::GetBoolArray("K", true, 3).size(); };
    const auto strings = +[] { return Codec::GetStringArray("K", "x", 3).size(); };
    const char* corrupt = "Corrupt preference file for K";
    // The first row is the text that the writing test expects for the integers 1 and 2, here read
    // as floats: a type mismatch gets its own message instead of the corrupt one.
    const std::tuple<const char*, std::size_t (*)(), const char*> cases[] = {
        {"AQEAAAACAAAA", floats, "K is not a Float array"},
        {"AAEAAAAC", floats, corrupt},
        {"", floats, corrupt},
        {"not Base64!!", floats, corrupt},
        {"AA=", floats, corrupt},
        {"AgAAAA==", bools, corrupt},
        {"AQEAAAA=", bools, "K is not a boolean array"},
        {"Av////8=", bools, corrupt},
        {"AkFCDwA=", bools, corrupt},  // A count of 1,000,001 with no bits.
        {"AwIB", strings, corrupt},
        {"Aw|abc", strings, corrupt},
        {"AQIB|abc", strings, "K is not a string array"},
        {"AwIB|ab", strings, corrupt},
        {"AwEB|🚗", strings, corrupt},
    };
    for (const auto& [stored, read, message] : cases) {
        SCOPED_TRACE(stored);
        Store().SetString("K", stored);
        EXPECT_EQ(read(), 0u);
        EXPECT_EQ(log.Take(message), 1);
        EXPECT_EQ(Store().GetString("K", "gone"), stored);
    }
}

TEST_F(StoreCodecTest, ReadsGenerouslyWhatIsMerelyUneven) {
    Store().SetString("K", "AgoAAAAB");
    std::vector<bool> expected(10);
    expected[0] = true;
    EXPECT_EQ(Codec::GetBoolArray("K"), expected);

    // The two strings take three characters, and whatever follows them is ignored.
    Store().SetString("K", "AwIB|abc and more");
    EXPECT_EQ(Codec::GetStringArray("K"), (Strings{"ab", "c"}));
    Codec::ShowArrayType("K");
    EXPECT_EQ(log.Take("K is a String array"), 1);
}

}  // namespace
}  // namespace driftline
