/*
 * Builds a render target from renderbuffers, or around a texture supplied for its colour, and
 * copies its colour elsewhere. The constructor leaves the new frame buffer bound.
 */
#include "engine/render/device/frame_buffer.h"

namespace driftline {

FrameBuffer::FrameBuffer(ScreenSize size, Kind kind, GLuint colorTexture) : size(size) {
    // To the device, 0 samples means ordinary storage, so one call serves each kind.
    const int samples = kind == Kind::Multisampled ? 4 : 0;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    if (kind != Kind::ColorOnly) {
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (colorTexture == 0) {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    }
}

void FrameBuffer::CopyColorTo(GLuint target) const {
    // The scissor test clips copies too. Afterwards the read and draw bindings differ, so bind a
    // frame buffer again before drawing elsewhere.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace driftline
