/*
 * Writes texts as a length followed by their bytes, and reads them back from received bytes. Any
 * fault that a `Reader` meets is remembered, and from then on it takes no more bytes.
 */
#include "engine/net/protocol/wire.h"

#include <utf8.h>

#include <algorithm>

#include "engine/net/protocol/limits.h"

namespace driftline::net {

void Writer::Text(const std::string& text) {
    Length(text.size(), NetLimits::textBytes);
    Append(text.data(), text.size());
}

void Writer::Append(const void* data, std::size_t size) {
    std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(bytes));
}

void Reader::Length(std::size_t& length, std::size_t limit) {
    std::uint16_t stated = 0;
    Number(stated);
    // With 3 bytes left, a stated length of 5 is a fault, and the length becomes 0.
    Require(stated <= limit && stated <= left.size());
    length = failed ? 0 : stated;
}

void Reader::Text(std::string& text) {
    std::size_t length = 0;
    Length(length, NetLimits::textBytes);
    const ByteView taken = Take(length);
    text.assign(taken.begin(), taken.end());
    // Bytes that are not UTF-8 stay in `text`, so a caller must check for a fault before using it.
    Require(utf8::is_valid(text.begin(), text.end()));
}

ByteView Reader::Take(std::size_t size) {
    Require(size <= left.size());
    if (failed) {
        return {};
    }
    const ByteView taken = left.first(size);
    left = left.subspan(size);
    return taken;
}

}  // namespace driftline::net
