#pragma once

#include <span>

#include "engine/render/device/gl.h"
#include "engine/render/renderer.h"

namespace driftline {

/// Integer types are read as shares of their range.
struct VertexField {
    int count = 0;
    GLenum type = GL_FLOAT;
    std::size_t offset = 0;
};

/// Indexed triangles on the device. The fields take the shader's locations in their order.
class TriangleBuffer {
public:
    TriangleBuffer(std::span<const VertexField> fields, int vertexSize);

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(int firstTriangle, int triangleCount, FrameStats& stats) const;

private:
    GlVertexArray layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    GLenum usage = GL_STATIC_DRAW;
};

}  // namespace driftline
