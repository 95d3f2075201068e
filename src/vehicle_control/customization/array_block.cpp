/*
 * Packs ints and floats, four bytes each and lowest byte first, behind a header whose first byte
 * is the array type. Writing and reading share byteBlock and the cursor idx, which starts after
 * the header and moves on four bytes per value. Values therefore have to be read in the order in
 * which they were written.
 */
#include "vehicle_control/customization/array_block.h"

#include <bit>

namespace driftline {

ArrayBlock::ArrayBlock(VKTA_StoreCodec::ArrayType type, int payloadSize)
    : ArrayBlock(ByteString(headerSize + payloadSize)) {
    bytes.front() = static_cast<std::uint8_t>(type);
}

ArrayBlock::ArrayBlock(ByteString stored) : bytes(std::move(stored)) {
    Initialize();
}

void ArrayBlock::Initialize() {
    constexpr bool swaps = std::endian::native == std::endian::big;
    endianDiff1 = swaps ? 3 : 0;
    endianDiff2 = swaps ? 1 : 0;
    idx = headerSize;
}

void ArrayBlock::ConvertInt32ToBytes(int value) {
    byteBlock = std::bit_cast<decltype(byteBlock)>(value);
    ConvertTo4Bytes();
}

void ArrayBlock::ConvertFloatToBytes(float value) {
    ConvertInt32ToBytes(std::bit_cast<int>(value));
}

int ArrayBlock::ConvertBytesToInt32() {
    ConvertFrom4Bytes();
    return std::bit_cast<int>(byteBlock);
}

float ArrayBlock::ConvertBytesToFloat() {
    return std::bit_cast<float>(ConvertBytesToInt32());
}

void ArrayBlock::ConvertTo4Bytes() {
    for (int place = 0; place < valueSize; ++place) {
        bytes[idx++] = byteBlock[NativePlace(place)];
    }
}

void ArrayBlock::ConvertFrom4Bytes() {
    for (int place = 0; place < valueSize; ++place) {
        byteBlock[NativePlace(place)] = bytes[idx++];
    }
}

int ArrayBlock::NativePlace(int storedPlace) const {
    // On a big-endian machine the moves are 3, 1, -1 and -3, which maps places 0, 1, 2, 3 to 3, 2,
    // 1, 0.
    const int moves[valueSize] = {endianDiff1, endianDiff2, -endianDiff2, -endianDiff1};
    return storedPlace + moves[storedPlace];
}

}  // namespace driftline
