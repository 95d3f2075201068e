#pragma once

#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace driftline {

struct FrameStats {
    int drawCalls = 0;  ///< Of every pass: shadows, cameras and the interface.
    int triangles = 0;
};

/// Draws the current world: its cameras, then the interface, then the overlay. An OpenGL ES 3.0 context must
/// be current for as long as it lives. It may outlive a world, and the other way round.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Into the context's own surface, which is Screen().size, has a 24-bit depth buffer and is not
    /// multisampled. The caller swaps.
    void DrawToWindow();
    /// Into a buffer of the renderer's, and waits until the picture is complete.
    void DrawOffscreen();
    /// Draws offscreen and reads the picture back.
    Texture Capture();

    const FrameStats& LastFrame() const;
    /// The meshes and textures that the graphics device holds for the world.
    int DeviceObjectCount() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace driftline
