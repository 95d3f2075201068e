#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rotation.h"

namespace driftline {

/// Keeps in the settings store what it cannot hold directly. Saved games depend on every byte of these forms.
/// An entry that does not decode logs one error, reads as empty, and is left as it is. A default is for a
/// missing key alone. The setters give false when they refuse; the store itself takes every write.
class VKTA_StoreCodec {
public:
    /// The first byte of a stored array.
    enum class ArrayType : std::uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

    static bool SetBool(std::string_view name, bool value);
    /// Only a stored 1 is true.
    static bool GetBool(std::string_view name, bool defaultValue = false);

    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SplitLong(std::int64_t input, int& lowBits, int& highBits);

    // These four are float arrays underneath. One that is too short reads as zero, identity or clear.
    static bool SetVector2(std::string_view key, Vec2 vector);
    static bool SetVector3(std::string_view key, Vec3 vector);
    static bool SetQuaternion(std::string_view key, Quat vector);
    static bool SetColor(std::string_view key, Color color);
    static Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});
    static Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});
    static Quat GetQuaternion(std::string_view key, Quat defaultValue = {});
    static Color GetColor(std::string_view key, Color defaultValue = Color::clear);

    static bool SetIntArray(std::string_view key, const std::vector<int>& array);
    static bool SetFloatArray(std::string_view key, const std::vector<float>& array);
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& array);
    static bool SetVector2Array(std::string_view key, const std::vector<Vec2>& array);
    static bool SetVector3Array(std::string_view key, const std::vector<Vec3>& array);
    static bool SetQuaternionArray(std::string_view key, const std::vector<Quat>& array);
    static bool SetColorArray(std::string_view key, const std::vector<Color>& array);
    /// Refuses a string of more than 255 UTF-16 units, and an absent one.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& array);
    static bool SetStringArray(std::string_view key, std::span<const std::optional<std::string>> array);

    // For a missing key these give `defaultSize` copies of the default.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue = 0,
                                            int defaultSize = 0);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue = false,
                                          int defaultSize = 0);
    static std::vector<Vec2> GetVector2Array(std::string_view key, Vec2 defaultValue = {},
                                             int defaultSize = 0);
    static std::vector<Vec3> GetVector3Array(std::string_view key, Vec3 defaultValue = {},
                                             int defaultSize = 0);
    static std::vector<Quat> GetQuaternionArray(std::string_view key, Quat defaultValue = {},
                                                int defaultSize = 0);
    static std::vector<Color> GetColorArray(std::string_view key, Color defaultValue = {},
                                            int defaultSize = 0);
    static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue = {},
                                                   int defaultSize = 0);

    /// Logs what kind of array the key holds.
    static void ShowArrayType(std::string_view key);
};

}  // namespace driftline
