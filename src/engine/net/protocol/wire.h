#pragma once

#include <bit>
#include <cstring>
#include <string>

#include "engine/net/protocol/packet.h"

namespace driftline::net {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The two have the same operations, so that one description of a message serves both directions.

class Writer {
public:
    static constexpr bool reads = false;

    template <class T>
    void Number(const T& number) {
        Append(&number, sizeof number);
    }

    void Length(const std::size_t& length, std::size_t /*limit*/) {
        Number(static_cast<std::uint16_t>(length));
    }
    void Text(const std::string& text);
    void Require(bool /*condition*/) {}

    Bytes Finish() { return std::move(bytes); }

private:
    void Append(const void* data, std::size_t size);

    Bytes bytes;
};

/// The only code that looks at received bytes. After the first fault everything reads as zero or empty, so a
/// caller checks once, at the end.
class Reader {
public:
    static constexpr bool reads = true;

    explicit Reader(ByteView bytes) : left(bytes) {}

    template <class T>
    void Number(T& number) {
        number = {};
        if (const ByteView taken = Take(sizeof number); !taken.empty()) {
            std::memcpy(&number, taken.data(), sizeof number);
        }
    }

    void Length(std::size_t& length, std::size_t limit);
    void Text(std::string& text);
    void Require(bool condition) { failed = failed || !condition; }

    bool ReadAllWithoutFault() const { return !failed && left.empty(); }

private:
    ByteView Take(std::size_t size);

    ByteView left;
    bool failed = false;
};

}  // namespace driftline::net
