/*
 * Draws a whole frame: shadows first, then cameras that have textures as targets, then those on
 * the screen, and last the interface with the overlay over it. The public methods differ in the
 * framebuffer they pass to `DrawFrame`. Buffers are kept between frames and remade when the
 * screen's size changes. With edge smoothing on, the screen cameras draw into a multisampled
 * buffer that is resolved into the target before the interface goes on top.
 */
#include "engine/render/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/camera.h"
#include "engine/render/device/camera_pass.h"
#include "engine/render/device/flat_pass.h"
#include "engine/render/device/frame_buffer.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

constexpr GLuint windowFrame = 0;

/// A software rasteriser takes and frees megabytes in every frame. Were they given back to the system each
/// time, faulting them in again would take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int mebibyte = 1 << 20;
    // Up to 32 MiB may lie free at the top of the heap, and blocks below 2 MiB come from the heap
    // rather than from mappings of their own. Setting either also stops glibc from adjusting these
    // limits itself.
    mallopt(M_TRIM_THRESHOLD, 32 * mebibyte);
    mallopt(M_MMAP_THRESHOLD, 2 * mebibyte);
#endif
}

// Remakes the buffer when the screen's size has changed. A different kind alone does not remake
// it, so each optional must be used with one kind.
const FrameBuffer& Sized(std::optional<FrameBuffer>& buffer, FrameBuffer::Kind kind) {
    if (!buffer || buffer->size != Screen().size) {
        buffer.emplace(Screen().size, kind);
    }
    return *buffer;
}

void AddOverlay(DrawList& list) {
    const float height = Screen().size.ToVec2().y;
    // Rectangles count y downward from the top and the list counts it upward, so y becomes height
    // minus y: 100 on a screen 720 high lands at 620.
    list.SetTransform({.origin = {0.0f, height}, .yAxis = {0.0f, -1.0f}});
    // The loop binds to a member of the temporary overlay, which keeps the whole overlay alive. An
    // accessor that returned a reference would not do so before C++23.
    for (const auto& [rect, color] : PaintOverlay().rects) {
        const Vec2 low = rect.corner;
        const Vec2 high = rect.FarCorner();
        const PolygonCorner corners[] = {
            {low, {}, color}, {{low.x, high.y}, {}, color}, {high, {}, color}, {{high.x, low.y}, {}, color}};
        list.AddPolygon(corners);
    }
}

}  // namespace

class Renderer::Passes {
public:
    void DrawFrame(GLuint target);

    // It comes before the passes because they are built from it, and members are destroyed in
    // reverse order, so it also goes after them.
    DrawContext context;
    std::optional<FrameBuffer> offscreen;

private:
    const ShadowMaps* UpdateShadows(const Camera* viewer);
    void DrawToTexture(const Camera& camera, const ShadowMaps* shadows);
    void DrawToScreen(const std::vector<Camera*>& cameras, const ShadowMaps* shadows, GLuint target);
    void Resolve(GLuint target);
    void DrawInterface(GLuint target);

    CameraPass cameraPass{context};
    FlatPass flatPass{context};
    std::optional<ShadowMaps> shadowMaps;
    std::optional<FrameBuffer> multisampled;
    std::optional<FrameBuffer> resolved;
    DrawList list;
};

void Renderer::Passes::DrawFrame(GLuint target) {
    context.stats = {};
    // Read once here, so that every pass of the frame works with the same settings.
    context.quality = QualityProfile::Current();
    context.cache.SetMipmapBlending(context.quality.blendsMipmaps);
    context.cache.DropUnused();
    context.scenery.Refresh();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);

    const std::vector<Camera*> cameras = RenderScene::Current().CamerasInOrder();
    const Camera* main = Camera::Main();
    // There is one set of shadow maps, fitted to the main camera or, without one, to the first in
    // order. The other cameras use the same maps.
    const ShadowMaps* shadows = UpdateShadows(main != nullptr || cameras.empty() ? main : cameras.front());
    for (const Camera* camera : cameras) {
        // These go before the screen, so that a surface showing such a texture has this frame's
        // picture.
        if (camera->target) {
            DrawToTexture(*camera, shadows);
        }
    }
    DrawToScreen(cameras, shadows, target);
    DrawInterface(target);
}

const ShadowMaps* Renderer::Passes::UpdateShadows(const Camera* viewer) {
    const int size = context.quality.shadowMapSize;
    // Checked before the early return, so that switching shadows off, a size of 0, also frees the
    // old maps.
    if (shadowMaps && shadowMaps->size != size) {
        shadowMaps.reset();
    }
    const Light* sun = RenderScene::Current().Sun();
    if (size == 0 || viewer == nullptr || sun == nullptr || !sun->castsShadows) {
        return nullptr;
    }
    if (!shadowMaps) {
        shadowMaps.emplace(context, size);
    }
    shadowMaps->Update(ViewOf(*viewer), sun->Object().Rotation());
    return &*shadowMaps;
}

void Renderer::Passes::DrawToTexture(const Camera& camera, const ShadowMaps* shadows) {
    const FrameBuffer frame({camera.target->width, camera.target->height}, FrameBuffer::Kind::Plain,
                            context.cache.Bind(camera.target, 0));
    cameraPass.Draw(camera, shadows);
}

void Renderer::Passes::DrawToScreen(const std::vector<Camera*>& cameras, const ShadowMaps* shadows,
                                    GLuint target) {
    const bool smooth = context.quality.smoothsEdges;
    glBindFramebuffer(GL_FRAMEBUFFER,
                      smooth ? Sized(multisampled, FrameBuffer::Kind::Multisampled).Name() : target);
    // The main camera covers all that lies below it.
    auto first = std::ranges::find(cameras, Camera::Main());
    // Cameras ordered before the main one are skipped. With no main camera in the list all are
    // drawn, and the target is cleared here because none of them is known to cover it.
    if (first == cameras.end()) {
        first = cameras.begin();
        // glClear obeys the scissor rectangle, so a clip left by an earlier pass would leave part
        // of the old picture.
        ClipTo(std::nullopt);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : std::span(first, cameras.end())) {
        if (!camera->target) {
            cameraPass.Draw(*camera, shadows);
        }
    }
    if (smooth) {
        Resolve(target);
    } else {
        multisampled.reset();
    }
}

/// Samples resolve only into a buffer of their own format, which the window's need not be.
void Renderer::Passes::Resolve(GLuint target) {
    if (target == windowFrame) {
        // The window is therefore reached in two steps, through a single-sampled buffer; the
        // offscreen one takes the samples directly.
        multisampled->CopyColorTo(Sized(resolved, FrameBuffer::Kind::ColorOnly).Name());
        resolved->CopyColorTo(target);
    } else {
        multisampled->CopyColorTo(target);
    }
}

void Renderer::Passes::DrawInterface(GLuint target) {
    onPaintInterface.Raise(list);
    // Added after the interface's own shapes so that it lies over them. Both are drawn after the
    // resolve, straight into the target.
    AddOverlay(list);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    flatPass.Draw(list, Screen().size);
    list.Clear();
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
    KeepFreedMemory();
}

// Defined here because the unique_ptr needs the complete `Passes` to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawToWindow() {
    passes->DrawFrame(windowFrame);
}

void Renderer::DrawOffscreen() {
    passes->DrawFrame(Sized(passes->offscreen, FrameBuffer::Kind::Plain).Name());
    glFinish();
}

Texture Renderer::Capture() {
    DrawOffscreen();
    const ScreenSize size = passes->offscreen->size;
    Texture picture = Texture::Filled(size.width, size.height, Color::black);
    // This reads from the framebuffer that `DrawInterface` bound last. OpenGL returns the bottom
    // row first, as Texture stores it, and four-byte pixels fit the default row alignment.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

const FrameStats& Renderer::LastFrame() const {
    return passes->context.stats;
}

int Renderer::DeviceObjectCount() const {
    return passes->context.cache.ObjectCount() + passes->context.scenery.BatchCount();
}

}  // namespace driftline
