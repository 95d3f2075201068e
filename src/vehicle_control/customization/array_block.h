#pragma once

#include <array>

#include "engine/core/base64.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {

/// The bytes of one stored array: its type, and then values of four bytes each, little-endian on every
/// machine. Values are written and read in order, and whoever does so sees to it that they fit.
class ArrayBlock {
public:
    static constexpr int headerSize = 1;
    static constexpr int valueSize = 4;

    ByteString bytes;

    ArrayBlock(VKTA_StoreCodec::ArrayType type, int payloadSize);
    explicit ArrayBlock(ByteString stored);

    int PayloadSize() const { return Count(bytes) - headerSize; }
    bool Is(VKTA_StoreCodec::ArrayType type) const {
        return bytes.front() == static_cast<std::uint8_t>(type);
    }

    void ConvertInt32ToBytes(int value);
    void ConvertFloatToBytes(float value);
    int ConvertBytesToInt32();
    float ConvertBytesToFloat();

private:
    void Initialize();
    void ConvertTo4Bytes();
    void ConvertFrom4Bytes();
    /// Where the stored value's byte lies in the machine's own order.
    int NativePlace(int storedPlace) const;

    int endianDiff1 = 0;  ///< How far the outer two bytes of a value move.
    int endianDiff2 = 0;  ///< How far the inner two move.
    int idx = headerSize;
    std::array<std::uint8_t, valueSize> byteBlock{};
};

}  // namespace driftline
