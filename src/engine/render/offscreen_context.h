#pragma once

namespace driftline {

/// An OpenGL ES 3.0 context that needs no display, current on this thread while it lives. It has no surface,
/// so a Renderer can only draw offscreen with it.
class OffscreenContext {
public:
    /// Throws std::runtime_error, with a message for the user, when the machine offers none.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace driftline
