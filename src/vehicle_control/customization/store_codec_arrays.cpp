/*
 * Turns arrays into text for the settings store and back again. Numbers, vectors, rotations and
 * colours share one path: an Element says how many values an entry has and how to write and read
 * it, and SetValue and GetValue do the rest on an ArrayBlock that is stored as Base64. Booleans
 * are packed into bits behind a count. Strings keep their lengths in the Base64 part and their
 * text in plain form behind a separator. The readers look for the key first, then check that the
 * block is whole and of the right type, and only then read entries.
 */
#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "vehicle_control/customization/array_block.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

using ArrayType = VKTA_StoreCodec::ArrayType;

// Indexed by the number of an ArrayType, so the order must be that of the enum. ShowArrayType also
// looks names up by the stored byte itself, so a new type belongs at the end of both lists.
constexpr std::string_view typeNames[] = {"Float",   "Int32",   "Bool",       "String",
                                          "Vector2", "Vector3", "Quaternion", "Color"};
constexpr int bitsPerByte = 8;
// The packed bits of a boolean array begin behind the header and the count.
constexpr int firstBitByte = ArrayBlock::headerSize + ArrayBlock::valueSize;
/// A count may promise more booleans than are stored, but not so many that it can only be damage.
constexpr std::int64_t mostUnstoredBits = 1'000'000;
// Each length is stored in a single byte, which can hold no more than this.
constexpr int longestString = 255;
// Not a character of the Base64 alphabet, so the first one in a stored text is always the
// separator, even when the strings themselves contain it.
constexpr char headerEnd = '|';

void ConvertFromInt(ArrayBlock& block, int value) {
    block.ConvertInt32ToBytes(value);
}

void ConvertFromFloat(ArrayBlock& block, float value) {
    block.ConvertFloatToBytes(value);
}

void ConvertFromVector2(ArrayBlock& block, Vec2 vector) {
    block.ConvertFloatToBytes(vector.x);
    block.ConvertFloatToBytes(vector.y);
}

// The order in which components are written is the stored form: x, y, z, then w for a rotation,
// and r, g, b, a for a colour. ConvertToVector3 and its siblings must take them back in the same
// order.
void ConvertFromVector3(ArrayBlock& block, Vec3 vector) {
    ConvertFromVector2(block, {vector.x, vector.y});
    block.ConvertFloatToBytes(vector.z);
}

void ConvertFromQuaternion(ArrayBlock& block, Quat rotation) {
    ConvertFromVector3(block, {rotation.x, rotation.y, rotation.z});
    block.ConvertFloatToBytes(rotation.w);
}

void ConvertFromColor(ArrayBlock& block, Color color) {
    ConvertFromVector3(block, {color.r, color.g, color.b});
    block.ConvertFloatToBytes(color.a);
}

int ConvertToInt(ArrayBlock& block) {
    return block.ConvertBytesToInt32();
}

float ConvertToFloat(ArrayBlock& block) {
    return block.ConvertBytesToFloat();
}

// Unlike a function's arguments, what stands in braces is evaluated from left to right.

Vec2 ConvertToVector2(ArrayBlock& block) {
    return {ConvertToFloat(block), ConvertToFloat(block)};
}

Vec3 ConvertToVector3(ArrayBlock& block) {
    return {ConvertToFloat(block), ConvertToFloat(block), ConvertToFloat(block)};
}

Quat ConvertToQuaternion(ArrayBlock& block) {
    return {ConvertToFloat(block), ConvertToFloat(block), ConvertToFloat(block), ConvertToFloat(block)};
}

Color ConvertToColor(ArrayBlock& block) {
    return {ConvertToFloat(block), ConvertToFloat(block), ConvertToFloat(block), ConvertToFloat(block)};
}

// What SetValue and GetValue need to know of an entry type. The number of components must match
// the values that `write` puts in and `read` takes out, because the payload is sized and divided
// by it.
template <class T>
struct Element {
    ArrayType type;
    int components;
    void (*write)(ArrayBlock&, T);
    T (*read)(ArrayBlock&);

    int Size() const { return components * ArrayBlock::valueSize; }
};

constexpr Element<float> floats{ArrayType::Float, 1, ConvertFromFloat, ConvertToFloat};
constexpr Element<int> integers{ArrayType::Int32, 1, ConvertFromInt, ConvertToInt};
constexpr Element<Vec2> vectors2{ArrayType::Vector2, 2, ConvertFromVector2, ConvertToVector2};
constexpr Element<Vec3> vectors3{ArrayType::Vector3, 3, ConvertFromVector3, ConvertToVector3};
constexpr Element<Quat> rotations{ArrayType::Quaternion, 4, ConvertFromQuaternion, ConvertToQuaternion};
constexpr Element<Color> colors{ArrayType::Color, 4, ConvertFromColor, ConvertToColor};

// The result is constant, so that a setter can pass it straight on as its own.
bool SaveBytes(std::string_view key, const ArrayBlock& block) {
    Store().SetString(key, ToBase64(block.bytes));
    return true;
}

/// Text that is not Base64 gives a block without even a header, which every reader takes for corrupt.
ArrayBlock Decode(std::string_view text) {
    return ArrayBlock(FromBase64(text).value_or(ByteString{}));
}

// T only chooses the type of the empty list, so that a reader can log and return in one statement.
template <class T>
std::vector<T> Corrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

template <class T>
std::vector<T> WrongType(std::string_view key, std::string_view expected) {
    Log::Error("{} is not a {} array", key, expected);
    return {};
}

template <class T>
std::vector<T> Defaults(const T& value, int size) {
    // A negative size would become a huge unsigned one in the constructor, so it counts as zero.
    return std::vector<T>(std::max(size, 0), value);
}

template <class T>
bool SetValue(std::string_view key, const std::vector<T>& array, const Element<T>& element) {
    // An empty array is stored too, as a block without payload. It reads back as empty, whereas a
    // missing key would give the defaults.
    ArrayBlock block(element.type, Count(array) * element.Size());
    for (const T& value : array) {
        element.write(block, value);
    }
    return SaveBytes(key, block);
}

template <class T>
std::vector<T> GetValue(std::string_view key, const Element<T>& element, T defaultValue, int defaultSize) {
    if (!Store().Has(key)) {
        return Defaults(defaultValue, defaultSize);
    }
    ArrayBlock block = Decode(Store().GetString(key));
    // The size is checked before the type, so an array of another type can be reported as corrupt.
    // Ten stored integers read as Vector3 leave a remainder, 10 % 3 = 1, and count as corrupt;
    // twelve divide evenly and are then reported as the wrong type.
    if (block.PayloadSize() % element.Size() != 0) {
        return Corrupt<T>(key);
    }
    if (!block.Is(element.type)) {
        return WrongType<T>(key, typeNames[static_cast<int>(element.type)]);
    }
    std::vector<T> array(block.PayloadSize() / element.Size());
    // Each read takes the next values from the block, so the entries must be filled from first to
    // last.
    std::ranges::generate(array, [&] { return element.read(block); });
    return array;
}

/// The UTF-16 units of the character that begins with this byte of UTF-8; 0 for a byte inside a character.
int UnitsOfLeadByte(char letter) {
    // A byte from 0xF0 up begins a four-byte character, which UTF-16 writes as a pair of units.
    // Bytes 0x80 to 0xBF continue a character and add nothing: "é" is C3 A9 and gives 1 + 0 = 1.
    const auto byte = static_cast<std::uint8_t>(letter);
    if (byte >= 0xF0) {
        return 2;
    }
    return (byte & 0xC0) == 0x80 ? 0 : 1;
}

int LengthInUnits(std::string_view text) {
    int units = 0;
    for (const char letter : text) {
        units += UnitsOfLeadByte(letter);
    }
    return units;
}

/// Cuts that many UTF-16 units off the front. Empty when there are fewer, or the cut would split a character.
std::optional<std::string> TakeUnits(std::string_view& text, int units) {
    std::size_t end = 0;
    // Once the units are used up, the loop still takes the remaining bytes of the last character.
    // If one unit is wanted and a four-byte character comes next, `units` falls to -1, the whole
    // character is consumed and the result is empty. `text` is shortened even then, so a caller
    // cannot try again from the same place.
    while (end < text.size() && (units > 0 || UnitsOfLeadByte(text[end]) == 0)) {
        units -= UnitsOfLeadByte(text[end++]);
    }
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end);
    return units == 0 ? std::optional<std::string>(taken) : std::nullopt;
}

}  // namespace

bool VKTA_StoreCodec::SetIntArray(std::string_view key, const std::vector<int>& array) {
    return SetValue(key, array, integers);
}

bool VKTA_StoreCodec::SetFloatArray(std::string_view key, const std::vector<float>& array) {
    return SetValue(key, array, floats);
}

bool VKTA_StoreCodec::SetVector2Array(std::string_view key, const std::vector<Vec2>& array) {
    return SetValue(key, array, vectors2);
}

bool VKTA_StoreCodec::SetVector3Array(std::string_view key, const std::vector<Vec3>& array) {
    return SetValue(key, array, vectors3);
}

bool VKTA_StoreCodec::SetQuaternionArray(std::string_view key, const std::vector<Quat>& array) {
    return SetValue(key, array, rotations);
}

bool VKTA_StoreCodec::SetColorArray(std::string_view key, const std::vector<Color>& array) {
    return SetValue(key, array, colors);
}

std::vector<int> VKTA_StoreCodec::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    return GetValue(key, integers, defaultValue, defaultSize);
}

std::vector<float> VKTA_StoreCodec::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    return GetValue(key, floats, defaultValue, defaultSize);
}

std::vector<Vec2> VKTA_StoreCodec::GetVector2Array(std::string_view key, Vec2 defaultValue, int defaultSize) {
    return GetValue(key, vectors2, defaultValue, defaultSize);
}

std::vector<Vec3> VKTA_StoreCodec::GetVector3Array(std::string_view key, Vec3 defaultValue, int defaultSize) {
    return GetValue(key, vectors3, defaultValue, defaultSize);
}

std::vector<Quat> VKTA_StoreCodec::GetQuaternionArray(std::string_view key, Quat defaultValue,
                                                      int defaultSize) {
    return GetValue(key, rotations, defaultValue, defaultSize);
}

std::vector<Color> VKTA_StoreCodec::GetColorArray(std::string_view key, Color defaultValue, int defaultSize) {
    return GetValue(key, colors, defaultValue, defaultSize);
}

bool VKTA_StoreCodec::SetBoolArray(std::string_view key, const std::vector<bool>& array) {
    // Rounds up to whole bytes: ten booleans need (10 + 7) / 8 = 2. The count is stored as well,
    // since two bytes alone could mean anything from nine to sixteen entries.
    ArrayBlock block(ArrayType::Bool, ArrayBlock::valueSize + (Count(array) + bitsPerByte - 1) / bitsPerByte);
    block.ConvertInt32ToBytes(Count(array));
    for (int i = 0; i < Count(array); ++i) {
        // Lowest bit first: entry 10 goes to bit 2 of the second byte. Bits are only ever switched
        // on here, so the payload has to start out as zeros.
        block.bytes[firstBitByte + i / bitsPerByte] |= (array[i] ? 1 : 0) << i % bitsPerByte;
    }
    return SaveBytes(key, block);
}

std::vector<bool> VKTA_StoreCodec::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    if (!Store().Has(key)) {
        return Defaults(defaultValue, defaultSize);
    }
    ArrayBlock block = Decode(Store().GetString(key));
    // The count can be read only if the block reaches at least to the first bit byte.
    if (Count(block.bytes) < firstBitByte) {
        return Corrupt<bool>(key);
    }
    if (!block.Is(ArrayType::Bool)) {
        return WrongType<bool>(key, "boolean");
    }
    const int count = block.ConvertBytesToInt32();
    // Worked out in 64 bits, so that neither the product nor the sum in the next check can
    // overflow an int.
    const std::int64_t storedBits = std::int64_t{Count(block.bytes) - firstBitByte} * bitsPerByte;
    if (count < 0 || count > storedBits + mostUnstoredBits) {
        return Corrupt<bool>(key);
    }
    // Entries start as false, and those beyond the stored bits stay so. With two bytes stored and
    // a count of 20, entries 16 to 19 are false.
    std::vector<bool> array(count);
    for (int i = 0; i < count && i < storedBits; ++i) {
        array[i] = (block.bytes[firstBitByte + i / bitsPerByte] >> i % bitsPerByte & 1) != 0;
    }
    return array;
}

bool VKTA_StoreCodec::SetStringArray(std::string_view key, const std::vector<std::string>& array) {
    // The copy gives each string a value, so the other overload can refuse this array for a long
    // string but not for an absent one.
    return SetStringArray(key, std::vector<std::optional<std::string>>(array.begin(), array.end()));
}

bool VKTA_StoreCodec::SetStringArray(std::string_view key,
                                     std::span<const std::optional<std::string>> array) {
    // The header block grows by one length byte per string while the texts are joined without
    // gaps. {"ab", "é"} gives the lengths 2 and 1 and the text "abé". The store is written after
    // the loop, so a refused array leaves the earlier entry in place.
    ArrayBlock header(ArrayType::String, 0);
    std::string joined;
    for (const std::optional<std::string>& entry : array) {
        if (!entry) {
            Log::Error("Can't save null entries in the string array when setting {}", key);
            return false;
        }
        const int length = LengthInUnits(*entry);
        if (length > longestString) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header.bytes.push_back(static_cast<std::uint8_t>(length));
        joined += *entry;
    }
    Store().SetString(key, ToBase64(header.bytes) + headerEnd + joined);
    return true;
}

std::vector<std::string> VKTA_StoreCodec::GetStringArray(std::string_view key,
                                                         const std::string& defaultValue, int defaultSize) {
    if (!Store().Has(key)) {
        return Defaults(defaultValue, defaultSize);
    }
    const std::string stored = Store().GetString(key);
    const std::size_t split = stored.find(headerEnd);
    // Without a separator this decodes the whole text, and the next check rejects it. That check
    // must also come before `split + 1` is used.
    const ArrayBlock header = Decode(stored.substr(0, split));
    if (split == std::string::npos || header.bytes.empty()) {
        return Corrupt<std::string>(key);
    }
    if (!header.Is(ArrayType::String)) {
        return WrongType<std::string>(key, "string");
    }
    std::string_view rest = std::string_view(stored).substr(split + 1);
    std::vector<std::string> array;
    for (const std::uint8_t length : std::span(header.bytes).subspan(ArrayBlock::headerSize)) {
        // The lengths are counted in UTF-16 units, not bytes, so the text has to be walked rather
        // than sliced. `rest` moves on with each string and points into `stored`, which must
        // outlive the loop.
        std::optional<std::string> entry = TakeUnits(rest, length);
        if (!entry) {
            return Corrupt<std::string>(key);
        }
        array.push_back(std::move(*entry));
    }
    return array;
}

void VKTA_StoreCodec::ShowArrayType(std::string_view key) {
    const std::string stored = Store().GetString(key);
    // Cutting at the separator leaves the Base64 part of a string array; other arrays have no
    // separator and are decoded whole.
    const std::optional<ByteString> bytes = FromBase64(stored.substr(0, stored.find(headerEnd)));
    if (!bytes || (!bytes->empty() && !HasIndex(typeNames, bytes->front()))) {
        // Called for its log line alone; the empty list is dropped. A text that decodes to no
        // bytes logs nothing.
        Corrupt<int>(key);
    } else if (!bytes->empty()) {
        Log::Info("{} is a {} array", key, typeNames[bytes->front()]);
    }
}

}  // namespace driftline
