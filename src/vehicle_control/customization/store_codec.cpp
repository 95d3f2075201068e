/*
 * Builds richer values from what the settings store holds: booleans become integers, 64-bit
 * integers become two halves under separate keys, and vectors, rotations and colours become float
 * arrays whose order the matching getter relies on.
 */
#include "vehicle_control/customization/store_codec.h"

#include "engine/store/settings_store.h"

namespace driftline {
namespace {

constexpr int halfBits = 32;

std::string LowKey(std::string_view key) {
    return std::string(key) + "_lowBits";
}

std::string HighKey(std::string_view key) {
    return std::string(key) + "_highBits";
}

}  // namespace

bool VKTA_StoreCodec::SetBool(std::string_view name, bool value) {
    Store().SetInt(name, value ? 1 : 0);
    return true;
}

// A stored integer other than 1 reads as false, even when the default is true.
bool VKTA_StoreCodec::GetBool(std::string_view name, bool defaultValue) {
    return Store().GetInt(name, defaultValue ? 1 : 0) == 1;
}

void VKTA_StoreCodec::SetLong(std::string_view key, std::int64_t value) {
    int lowBits = 0;
    int highBits = 0;
    SplitLong(value, lowBits, highBits);
    Store().SetInt(LowKey(key), lowBits);
    Store().SetInt(HighKey(key), highBits);
}

std::int64_t VKTA_StoreCodec::GetLong(std::string_view key, std::int64_t defaultValue) {
    int lowBits = 0;
    int highBits = 0;
    // The default is split like a real value, so a half that is missing from the store falls back
    // on its own.
    SplitLong(defaultValue, lowBits, highBits);
    const std::int64_t high = Store().GetInt(HighKey(key), highBits);
    // The low half must pass through an unsigned type: a low half of -1 would otherwise be widened
    // with its upper bits set and wipe out the high half.
    return high << halfBits | static_cast<std::uint32_t>(Store().GetInt(LowKey(key), lowBits));
}

void VKTA_StoreCodec::SplitLong(std::int64_t input, int& lowBits, int& highBits) {
    // For example, 5000000000 gives a low half of 705032704 and a high half of 1, as 4294967296 +
    // 705032704 is the input.
    lowBits = static_cast<int>(input);
    highBits = static_cast<int>(input >> halfBits);
}

bool VKTA_StoreCodec::SetVector2(std::string_view key, Vec2 vector) {
    return SetFloatArray(key, {vector.x, vector.y});
}

bool VKTA_StoreCodec::SetVector3(std::string_view key, Vec3 vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

bool VKTA_StoreCodec::SetQuaternion(std::string_view key, Quat vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z, vector.w});
}

bool VKTA_StoreCodec::SetColor(std::string_view key, Color color) {
    return SetFloatArray(key, {color.r, color.g, color.b, color.a});
}

Vec2 VKTA_StoreCodec::GetVector2(std::string_view key, Vec2 defaultValue) {
    // The default covers a missing key; a stored array with fewer than two floats gives the zero
    // vector instead.
    if (!Store().Has(key)) {
        return defaultValue;
    }
    const std::vector<float> v = GetFloatArray(key);
    return v.size() >= 2 ? Vec2{v[0], v[1]} : Vec2::zero;
}

Vec3 VKTA_StoreCodec::GetVector3(std::string_view key, Vec3 defaultValue) {
    if (!Store().Has(key)) {
        return defaultValue;
    }
    const std::vector<float> v = GetFloatArray(key);
    return v.size() >= 3 ? Vec3{v[0], v[1], v[2]} : Vec3::zero;
}

Quat VKTA_StoreCodec::GetQuaternion(std::string_view key, Quat defaultValue) {
    if (!Store().Has(key)) {
        return defaultValue;
    }
    const std::vector<float> v = GetFloatArray(key);
    return v.size() >= 4 ? Quat{v[0], v[1], v[2], v[3]} : Quat{};
}

Color VKTA_StoreCodec::GetColor(std::string_view key, Color defaultValue) {
    if (!Store().Has(key)) {
        return defaultValue;
    }
    const std::vector<float> v = GetFloatArray(key);
    // An array that is too short gives a clear colour, not the default.
    return v.size() >= 4 ? Color{v[0], v[1], v[2], v[3]} : Color::clear;
}

}  // namespace driftline
