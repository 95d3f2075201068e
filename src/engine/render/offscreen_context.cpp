/*
 * Makes an OpenGL ES 3 context current with no surface, on Mesa's surfaceless platform or else on
 * the default display.
 */
#include "engine/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace driftline {

namespace {

EGLDisplay OpenDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // An unsupported platform yields no display, which eglInitialize refuses, so one test covers
    // both failures.
    if (eglInitialize(display, nullptr, nullptr) == EGL_FALSE) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        // A failure here shows up in the constructor, when no context can be created.
        eglInitialize(display, nullptr, nullptr);
    }
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext() : display(OpenDisplay()) {
    const EGLint wanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wanted);
    if (context == EGL_NO_CONTEXT ||
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
        throw std::runtime_error("OpenGL ES 3.0 is not available. Install libegl-mesa0 and libgl1-mesa-dri.");
    }
}

// The display stays open: other contexts may share it, and closing it unloads the driver.
OffscreenContext::~OffscreenContext() {
    // Released first, because EGL puts off destroying a context while it is current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace driftline
