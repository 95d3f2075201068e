/*
 * Compiles a pair of shaders, links them and passes values to them by name. The constructor either
 * yields a usable program or throws, with the remarks of both stages and of the linker in the
 * message. Uniform locations are looked up on first use and remembered. ObjectToWorld supplies
 * matrices in the column order that SetMatrix hands on.
 */
#include "engine/render/device/program.h"

#include <stdexcept>

namespace driftline {

namespace {

// A software rasteriser converts to and from lower precisions at a cost, so everything is highp.
constexpr const char* header = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DArrayShadow;
float saturate(float value) { return clamp(value, 0.0, 1.0); }
// A software rasteriser fetches a fragment shader's uniforms afresh for every few pixels, at ten times the
// cost of a flat input, so the vertex shader hands them on. A plain copy would be optimised back.
vec4 handedOn(vec4 value) { return min(value, 1e9); }
vec2 screenCorner(int vertex) { return vec2(vertex == 1 ? 3.0 : -1.0, vertex == 2 ? 3.0 : -1.0); }
)";

/// Gives the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& preamble, const char* text) {
    const GLuint shader = glCreateShader(stage);
    // The header goes first because nothing but blanks and comments may precede a #version line.
    const std::array parts{header, preamble.c_str(), text};
    glShaderSource(shader, Count(parts), parts.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 1024> remarks{};
    glGetShaderInfoLog(shader, Count(remarks), nullptr, remarks.data());
    glAttachShader(program, shader);
    // This merely marks the shader; the device keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return remarks.data();
}

}  // namespace

Program::Program(const std::string& preamble, const char* vertexShader, const char* fragmentShader)
    : name(glCreateProgram()) {
    std::string remarks = Attach(name, GL_VERTEX_SHADER, preamble, vertexShader);
    remarks += Attach(name, GL_FRAGMENT_SHADER, preamble, fragmentShader);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // Compile errors are not checked on their own, since a stage that failed to compile makes
    // linking fail as well.
    if (linked == GL_FALSE) {
        std::array<char, 1024> complaint{};
        glGetProgramInfoLog(name, Count(complaint), nullptr, complaint.data());
        // A constructor that throws gets no destructor call, so the name has to be released here.
        glDeleteProgram(name);
        throw std::runtime_error("The graphics driver rejected a shader: " + remarks + complaint.data());
    }
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
    glUniform4fv(Locate(uniform), Count(values), reinterpret_cast<const float*>(values.data()));
}

void Program::SetMatrix(const char* uniform, const Matrix4& matrix) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, matrix.data());
}

void Program::SetSampler(const char* uniform, int unit) {
    glUniform1i(Locate(uniform), unit);
}

GLint Program::Locate(const char* uniform) {
    // The key is the pointer, not the text. A reused character buffer would find the location of
    // an earlier name, whereas equal literals at two addresses cost just a second lookup. A
    // missing uniform is remembered as -1, which the device ignores.
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) {
        entry->second = glGetUniformLocation(name, uniform);
    }
    return entry->second;
}

Matrix4 ObjectToWorld(const Pose& pose, Vec3 scale) {
    const Vec3 x = pose.rotation * Vec3::right * scale.x;
    const Vec3 y = pose.rotation * Vec3::up * scale.y;
    const Vec3 z = pose.rotation * Vec3::forward * scale.z;
    const Vec3 at = pose.position;
    // Each row of four here is a column: the three scaled axes, then the position. Without
    // rotation, a scale of 2 and a position of x = 5 take a point at x = 1 to 7.
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, at.x, at.y, at.z, 1};
}

}  // namespace driftline
