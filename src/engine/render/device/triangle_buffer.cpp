/*
 * Keeps vertices and 32-bit indices in GL buffers behind one vertex array, which records the
 * fields and the index buffer at construction.
 */
#include "engine/render/device/triangle_buffer.h"

namespace driftline {

TriangleBuffer::TriangleBuffer(std::span<const VertexField> fields, int vertexSize) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; location < fields.size(); ++location) {
        const VertexField& field = fields[location];
        glEnableVertexAttribArray(location);
        // Integer fields are normalised, so an unsigned byte of 255 arrives as 1.0.
        glVertexAttribPointer(location, field.count, field.type, field.type != GL_FLOAT, vertexSize,
                              BufferOffset(field.offset));
    }
}

void TriangleBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // This also brings back the index buffer. The GL_ARRAY_BUFFER binding is not part of a vertex
    // array, so that one is bound by hand.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), usage);
    // Just the first upload is hinted as static.
    usage = GL_DYNAMIC_DRAW;
}

void TriangleBuffer::Draw(int firstTriangle, int triangleCount, FrameStats& stats) const {
    glBindVertexArray(layout);
    // The offset is in bytes: triangle 10 starts at 120.
    glDrawElements(GL_TRIANGLES, triangleCount * 3, GL_UNSIGNED_INT,
                   BufferOffset(sizeof(std::uint32_t) * 3 * firstTriangle));
    ++stats.drawCalls;
    stats.triangles += triangleCount;
}

}  // namespace driftline
