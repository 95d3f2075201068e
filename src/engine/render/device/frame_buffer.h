#pragma once

#include "engine/platform/screen.h"
#include "engine/render/device/gl.h"

namespace driftline {

/// Colour and depth to draw into.
class FrameBuffer {
public:
    enum class Kind { ColorOnly, Plain, Multisampled };

    /// Given a texture of that size, it draws into it.
    FrameBuffer(ScreenSize size, Kind kind, GLuint colorTexture = 0);

    GLuint Name() const { return frame; }
    /// Both must be of one size; a multisampled buffer goes only to another FrameBuffer.
    void CopyColorTo(GLuint target) const;

    const ScreenSize size;

private:
    GlFramebuffer frame;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

}  // namespace driftline
