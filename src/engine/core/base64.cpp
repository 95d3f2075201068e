/*
 * Converts between bytes and text by shifting through an unsigned accumulator, where bitCount says
 * how many of the low bits are still to be written. Bits already used are left to run off the top.
 */
#include "engine/core/base64.h"

namespace driftline {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int bitsPerByte = 8;
constexpr int bitsPerLetter = 6;
constexpr std::size_t lettersPerGroup = 4;
constexpr std::size_t mostPadding = 2;

}  // namespace

std::string ToBase64(const ByteString& bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << bitsPerByte | byte;
        for (bitCount += bitsPerByte; bitCount >= bitsPerLetter; bitCount -= bitsPerLetter) {
            // The alphabet has 64 letters, so the modulo keeps just the low six bits.
            text += alphabet[(bits >> (bitCount - bitsPerLetter)) % alphabet.size()];
        }
    }
    if (bitCount > 0) {
        // Fills the last letter with zero bits: the single byte 0x4D gives 'T', leaves the bits
        // 01, which become 16 or 'Q', and ends as "TQ==".
        text += alphabet[(bits << (bitsPerLetter - bitCount)) % alphabet.size()];
    }
    while (text.size() % lettersPerGroup != 0) {
        text += '=';
    }
    return text;
}

std::optional<ByteString> FromBase64(std::string_view text) {
    // Without any letters the search gives npos, and adding 1 wraps it to 0, so the view is empty.
    // An '=' between letters stays in and fails the lookup.
    const std::string_view letters = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % lettersPerGroup != 0 || text.size() - letters.size() > mostPadding) {
        return std::nullopt;
    }
    ByteString bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : letters) {
        const std::size_t value = alphabet.find(letter);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << bitsPerLetter | static_cast<unsigned>(value);
        bitCount += bitsPerLetter;
        if (bitCount >= bitsPerByte) {
            bitCount -= bitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace driftline
