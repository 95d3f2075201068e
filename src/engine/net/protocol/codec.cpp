/*
 * Encodes and decodes messages from a single description of their layout. Fields ties a record's
 * members in wire order and Walker visits them, while its Wire, a Reader or a Writer, decides
 * which way the data flows, so both directions share one order. Read walks the whole message and
 * asks for faults at the end. Changing a Fields list or the order of a variant's kinds changes the
 * format for both sides.
 */
#include "engine/net/protocol/codec.h"

#include <tuple>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/wire.h"

namespace driftline::net {
namespace {

// The fields of each record, in their order on the wire.
// clang-format off
auto Fields(Vec3& v) { return std::tie(v.x, v.y, v.z); }
auto Fields(Quat& q) { return std::tie(q.x, q.y, q.z, q.w); }
// isInactive is not sent with a player. PlayerLeft carries its own, which Session copies into the
// player it announces.
auto Fields(NetworkPlayer& p) { return std::tie(p.number, p.nickname, p.properties); }
auto Fields(RoomOptions& o) {
    return std::tie(o.maxPlayers, o.isOpen, o.isVisible, o.properties, o.listedProperties);
}
auto Fields(RoomInfo& r) {
    return std::tie(r.name, r.playerCount, r.maxPlayers, r.isOpen, r.isVisible, r.removedFromList, r.properties);
}

auto Fields(Ping& m) { return std::tie(m.serial); }
auto Fields(SetProfile& m) { return std::tie(m.nickname, m.properties); }
auto Fields(EnterRoom& m) { return std::tie(m.mode, m.name, m.options); }
auto Fields(ExitRoom& m) { return std::tie(m.becomeInactive); }
auto Fields(ChangeRoom& m) { return std::tie(m.isOpen, m.isVisible, m.properties); }
auto Fields(SetLevel& m) { return std::tie(m.level); }
auto Fields(SpawnObject& m) { return std::tie(m.viewId, m.templatePath, m.position, m.rotation); }
auto Fields(DestroyObject& m) { return std::tie(m.viewId); }
auto Fields(Call& m) { return std::tie(m.viewId, m.name, m.arguments, m.buffered); }
auto Fields(StateUpdate& m) { return std::tie(m.viewId, m.values); }

auto Fields(Welcome& m) { return std::tie(m.region, m.time); }
auto Fields(Pong& m) { return std::tie(m.serial, m.time); }
auto Fields(RoomList& m) { return std::tie(m.startsAfresh, m.playerCount, m.roomCount, m.rooms); }
auto Fields(RoomEntered& m) { return std::tie(m.created, m.number, m.level, m.room, m.players); }
auto Fields(RoomRefused& m) { return std::tie(m.failure); }
auto Fields(RoomChanged& m) { return std::tie(m.room); }
auto Fields(PlayerEntered& m) { return std::tie(m.player); }
auto Fields(PlayerChanged& m) { return std::tie(m.player); }
auto Fields(PlayerLeft& m) { return std::tie(m.number, m.isInactive); }
template <class Message>
auto Fields(Relayed<Message>& m) { return std::tie(m.sender, m.time, m.message); }
// clang-format on

/// Walks a message field by field. A Reader fills the fields in; a Writer leaves them untouched.
template <class Wire>
class Walker {
public:
    explicit Walker(Wire& wire) : wire(wire) {}

    void Walk(int& number) { wire.Number(number); }
    void Walk(float& number) { wire.Number(number); }
    void Walk(std::string& text) { wire.Text(text); }
    void Walk(bool& flag) { Choice(flag, true); }
    void Walk(EnterRoom::Mode& mode) { Choice(mode, EnterRoom::Mode::JoinRandom); }
    void Walk(JoinFailure& failure) { Choice(failure, JoinFailure::NoRoomFree); }

    void Walk(double& time) {
        // NaN fails both comparisons below, so it is refused along with negative and huge times.
        wire.Number(time);
        wire.Require(time >= 0.0 && time < latestTime);
    }

    void Walk(std::optional<bool>& flag) {
        // An empty flag takes one byte and a set one takes two. Reading starts from an empty
        // optional, so an absent value needs no reset.
        bool present = flag.has_value();
        Walk(present);
        if (present) {
            Walk(flag ? *flag : flag.emplace());
        }
    }

    void Walk(NetProperties& properties) {
        // Copied into a list because a map's keys cannot be filled in place.
        std::vector<std::pair<std::string, NetValue>> entries(properties.begin(), properties.end());
        Walk(entries);
        if constexpr (Wire::reads) {
            properties = {entries.begin(), entries.end()};
            // FitsLimits encodes the properties through a Writer, for which this branch is
            // compiled out, so it does not recurse.
            wire.Require(FitsLimits(properties));
        }
    }

    void Walk(std::pair<std::string, NetValue>& property) {
        Walk(property.first);
        Walk(property.second);
    }

    template <class T>
    void Walk(std::vector<T>& list) {
        std::size_t length = list.size();
        wire.Length(length, NetLimits::listLength);
        // Changes nothing when writing, where the length is the list's own.
        list.resize(length);
        for (T& item : list) {
            Walk(item);
        }
    }

    template <class... Kinds>
    void Walk(std::variant<Kinds...>& variant) {
        // The index of the held kind goes ahead of its content as one byte.
        std::size_t kind = variant.index();
        Choice(kind, sizeof...(Kinds) - 1);
        if constexpr (Wire::reads) {
            using Make = std::variant<Kinds...> (*)();
            // One maker per kind, in index order. Choice has already turned an unknown byte into
            // 0, so the lookup stays inside the table.
            static constexpr Make makers[] = {[] { return std::variant<Kinds...>(Kinds{}); }...};
            variant = makers[kind]();
        }
        std::visit([this](auto& held) { this->Walk(held); }, variant);
    }

    template <class Record>
    void Walk(Record& record) {
        // Records without members take no bytes and need no Fields overload.
        if constexpr (!std::is_empty_v<Record>) {
            std::apply([this](auto&... field) { (this->Walk(field), ...); }, Fields(record));
        }
    }

private:
    static constexpr double latestTime = 1e12;

    /// One byte that counts from 0 to `last`.
    template <class T>
    void Choice(T& choice, T last) {
        auto byte = static_cast<std::uint8_t>(choice);
        wire.Number(byte);
        if constexpr (Wire::reads) {
            // A bool has `last` true, so byte 2 is a fault and reads as false. The replacement
            // keeps the rest of the walk on a valid value until Read discards the message.
            const bool known = byte <= static_cast<std::uint8_t>(last);
            wire.Require(known);
            choice = static_cast<T>(known ? byte : 0);
        }
    }

    Wire& wire;
};

template <class Message>
Bytes Write(const Message& message) {
    Writer writer;
    // Walk takes references that a Reader could fill; the cast lets a Writer share that code
    // without copying the message.
    Walker(writer).Walk(const_cast<Message&>(message));
    return writer.Finish();
}

template <class Message>
std::optional<Message> Read(ByteView bytes, std::size_t sizeLimit) {
    Reader reader(bytes);
    reader.Require(bytes.size() <= sizeLimit);
    std::optional<Message> message(std::in_place);
    Walker(reader).Walk(*message);
    // Also fails when bytes are left over after the message.
    if (!reader.ReadAllWithoutFault()) {
        message.reset();
    }
    return message;
}

}  // namespace

Bytes Encode(const Request& request) {
    return Write(request);
}

Bytes Encode(const Notice& notice) {
    return Write(notice);
}

std::optional<Request> DecodeRequest(ByteView bytes) {
    return Read<Request>(bytes, NetLimits::requestBytes);
}

std::optional<Notice> DecodeNotice(ByteView bytes) {
    return Read<Notice>(bytes, NetLimits::noticeBytes);
}

bool FitsLimits(const NetProperties& properties) {
    // The count is tested first, so an overlong list is not encoded just to be measured.
    return properties.size() <= NetLimits::listLength && Write(properties).size() <= NetLimits::propertyBytes;
}

std::size_t BytesOf(const NetProperties::value_type& property) {
    // The map's pair has a const key, which the pair overload of Walk does not accept, hence the
    // copy.
    return Write(std::pair<std::string, NetValue>(property)).size();
}

NetProperties Merged(NetProperties properties, const NetProperties& changes) {
    // Changes win over what is there: {a:1, b:2} with {b:3, c:4} gives {a:1, b:3, c:4}. No key is
    // ever removed.
    for (const auto& [key, value] : changes) {
        properties.insert_or_assign(key, value);
    }
    return properties;
}

}  // namespace driftline::net
