#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/color.h"
#include "engine/render/device/gl.h"
#include "engine/render/view.h"

namespace driftline {

struct Vec4 {
    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : xyz{x, y, z}, w(w) {}
    constexpr Vec4(Vec3 xyz, float w = 0.0f) : xyz(xyz), w(w) {}
    constexpr Vec4(Color color) : xyz{color.r, color.g, color.b}, w(color.a) {}

    Vec3 xyz{};
    float w = 0.0f;
};

/// Light adds up in linear terms. The picture's gamma is taken as 2, which costs a product and a root.
constexpr Vec3 ToLinear(Color color) {
    return {Square(color.r), Square(color.g), Square(color.b)};
}

/// A pair of shaders. Both get a common header and then `preamble` in front of their text.
class Program {
public:
    /// Throws std::runtime_error with the device's complaint.
    Program(const std::string& preamble, const char* vertexShader, const char* fragmentShader);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(name); }

    // These act on the program in use. A name must be a literal; one that the shaders lack is ignored.
    void Set(const char* uniform, Vec4 value) { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const Vec4> values);
    void SetMatrix(const char* uniform, const Matrix4& matrix);
    void SetSampler(const char* uniform, int unit);

private:
    GLint Locate(const char* uniform);

    GLuint name = 0;
    std::unordered_map<const char*, GLint> locations;
};

Matrix4 ObjectToWorld(const Pose& pose, Vec3 scale);

}  // namespace driftline
