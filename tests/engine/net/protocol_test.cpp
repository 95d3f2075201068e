/*
 * Pins down the wire format and the checks on input that comes from outside. Messages are encoded
 * and decoded again, then cut short, lengthened or pushed past a limit to see them refused, and
 * text cleaning and address parsing are tried on awkward input.
 */
#include <gtest/gtest.h>

#include "engine/net/protocol/address.h"
#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/limits.h"

namespace driftline::net {
namespace {

const Call everyType{20010, "Ping", {true, -7, 0.5f, "ığüş", Vec3{1, 2, 3}, Quat{0, 1, 0, 0}}, true};

TEST(Protocol, LaysAMessageOutAsDocumented) {
    // After the message's number 10 comes 20010 as 0x4E2A, lowest byte first, then the length 2
    // and "Hi". Two arguments follow, each behind a byte for its type: 0 and 1 for true, 2 and
    // four bytes for 1.0f. The last 0 is the buffered flag.
    const Bytes expected = {10, 0x2A, 0x4E, 0, 0, 2, 0, 'H', 'i', 2, 0, 0, 1, 2, 0, 0, 0x80, 0x3F, 0};
    EXPECT_EQ(Encode(Call{20010, "Hi", {true, 1.0f}}), expected);
}

TEST(Protocol, CarriesEveryTypeOfValue) {
    const auto relayed =
        std::get<Relayed<Call>>(DecodeNotice(Encode(Relayed<Call>{3, 1.5, everyType})).value());
    EXPECT_EQ(relayed.sender, 3);
    EXPECT_EQ(relayed.time, 1.5);
    EXPECT_EQ(relayed.message.arguments, everyType.arguments);
    EXPECT_TRUE(relayed.message.buffered);
}

TEST(Protocol, RejectsAMessageThatIsCutShortOrRunsOn) {
    Bytes bytes = Encode(everyType);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(DecodeRequest(ByteView(bytes).first(length))) << length;
    }
    bytes.push_back(0);
    EXPECT_FALSE(DecodeRequest(bytes));
}

TEST(Protocol, RejectsWhatIsUnknownOrBeyondTheLimits) {
    const std::string longest(NetLimits::textBytes, 'a');
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown message", {200}},
        {"a flag of 2", {5, 2}},
        {"unknown mode", Encode(EnterRoom{static_cast<EnterRoom::Mode>(4)})},
        {"not UTF-8", Encode(SetProfile{"\xC3("})},
        {"long text", Encode(SetProfile{longest + "a"})},
        {"long list", Encode(StateUpdate{1, NetValues(NetLimits::listLength + 1)})},
        {"large properties", Encode(SetProfile{"", {{"key", longest}}})},
        {"large message", Encode(StateUpdate{1, NetValues(4, longest)})},
    };
    // Text of exactly the greatest length passes, so the "long text" case fails for its one extra
    // byte alone.
    EXPECT_TRUE(DecodeRequest(Encode(SetProfile{longest})));
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(DecodeRequest(bytes)) << name;
    }
    EXPECT_FALSE(DecodeNotice(Encode(Pong{1, std::nan("")})));
}

TEST(Protocol, CleansTextWithoutSplittingALetter) {
    // The limit counts letters, not bytes: these four take six bytes in UTF-8.
    EXPECT_EQ(CleanText("Çağrı Öz", 4), "Çağr");
    EXPECT_EQ(CleanText("a\nb\x1b[c\xC2\x9B", 20), "ab[c");
    EXPECT_EQ(CleanText("a\xFF\xC3 b\xF0\x9F", 20), "a b");
}

TEST(Protocol, ParsesAddresses) {
    EXPECT_EQ(NetAddress::Parse("garage.lan"), (NetAddress{"garage.lan", NetAddress::defaultPort}));
    // A port of 0 that is written out is kept, not replaced by the default.
    EXPECT_EQ(NetAddress::Parse("10.0.0.2:0"), (NetAddress{"10.0.0.2", 0}));
    for (const char* text : {"", ":80", "host:", "host:65536", "host:-1", "host:80x", "a b", "host:1:2"}) {
        EXPECT_FALSE(NetAddress::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace driftline::net
