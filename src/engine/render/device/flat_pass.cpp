/*
 * Draws a list of flat shapes in pixel coordinates, blended in list order with no depth test. The
 * whole list is uploaded once, and then each batch picks the plain or the textured program and its
 * own clip. Rounded corners, outlines and soft edges are worked out per pixel from values that the
 * vertices carry.
 */
#include "engine/render/device/flat_pass.h"

#include <cstddef>

namespace driftline {

namespace {

using Vertex = DrawList::Vertex;

// The order is that of the shader's locations. The last two entries read on past the member they
// name, so the members behind those must stay adjacent in Vertex.
constexpr VertexField fields[] = {
    {4, GL_FLOAT, offsetof(Vertex, position)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_FLOAT, offsetof(Vertex, fromMiddle)},
    {3, GL_FLOAT, offsetof(Vertex, cornerRadius)},
};

constexpr const char* vertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 box;   // The offset from its middle, and its half size.
layout(location = 3) in vec3 edge;  // Corner radius; outline width; the width of the fade.
uniform vec4 pixelsToClip;

out vec2 uv, fromMiddle;
out vec4 tint;
flat out vec2 straightPart;
flat out vec3 rim;

void main() {
    gl_Position = vec4(positionAndUv.xy * pixelsToClip.xy - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    tint = vec4(color.rgb * color.a, color.a);
    fromMiddle = box.xy;
    straightPart = box.zw - edge.x;
    rim = vec3(edge.x, edge.y > 0.0 ? edge.y : 1e6, 1.0 / edge.z);
}
)";

// `inside` is the distance to the rounded edge, positive within. For a half size of 20 and a
// radius of 5 the straight part is 15, so a point 18 to the side of the middle gives 5 - 3 = 2. An
// outline width of 0 arrives as 1e6, which leaves the shape solid.
constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv, fromMiddle;
in vec4 tint;
flat in vec2 straightPart;
flat in vec3 rim;
out vec4 pixel;

void main() {
    vec2 beyond = abs(fromMiddle) - straightPart;
    float inside = rim.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float cover = smoothstep(-0.5, 0.5, min(inside, rim.y - inside) * rim.z);
#ifdef TEXTURED
    pixel = tint * texture(picture, uv, -0.5) * cover;
#else
    pixel = tint * cover;
#endif
}
)";

}  // namespace

FlatPass::FlatPass(DrawContext& context)
    : context(context),
      buffer(fields, sizeof(Vertex)),
      plain("", vertexShader, fragmentShader),
      textured("#define TEXTURED\n", vertexShader, fragmentShader) {}

void FlatPass::Draw(const DrawList& list, ScreenSize size) {
    if (list.Indices().empty()) {
        return;
    }
    buffer.Upload(std::as_bytes(std::span(list.Vertices())), list.Indices());
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shaders have already multiplied colour by alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<DrawList::Batch>& batches = list.Batches();
    for (int i = 0; i < Count(batches); ++i) {
        const DrawList::Batch& batch = batches[i];
        Program& program = batch.texture ? textured : plain;
        program.Use();
        program.Set("pixelsToClip", {2.0f / size.ToVec2().x, 2.0f / size.ToVec2().y, 0.0f, 0.0f});
        if (batch.texture) {
            context.cache.Bind(batch.texture, 0);
        }
        ClipTo(batch.clip);
        // A batch runs up to the start of the next, the last to the end of the indices: starts of
        // 0 and 12 in 30 indices give 4 and 6 triangles.
        const int end = i + 1 < Count(batches) ? batches[i + 1].firstIndex : Count(list.Indices());
        buffer.Draw(batch.firstIndex / 3, (end - batch.firstIndex) / 3, context.stats);
    }
    // A scissor left on would also cut later clears and copies.
    ClipTo(std::nullopt);
}

}  // namespace driftline
