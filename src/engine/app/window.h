#pragma once

#include <memory>

#include "engine/input/sdl_devices.h"
#include "engine/platform/screen.h"

struct SDL_Window;

namespace driftline {

/// The game's window, with an OpenGL ES 3.0 context that is current while it lives. It keeps itself and
/// Screen() in line with each other.
class Window {
public:
    /// Throws std::runtime_error, with a message for the user, when there is no display or no such context.
    explicit Window(const char* title);

    /// Hands the devices' events to Input, and a request to close to Process.
    void PollEvents();
    /// Does what the game has asked for in Screen(), and writes back the size that it got.
    void ApplyScreenState();
    bool IsMinimized() const;
    /// Neither minimised nor hidden, which a window manager may also do to a window that it shows nowhere.
    bool IsShown() const;
    /// Of the display that the window is on, in frames a second; 0 when it does not say.
    int DisplayRate() const;
    void Present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void DescribeDisplay();
    void ApplySize(const ScreenState& wanted);
    void ReadBackSize();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    SdlDevices devices;
    ScreenState applied;
    ScreenSize windowedSize;  ///< What it returns to from full screen.
};

}  // namespace driftline
