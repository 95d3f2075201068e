/*
 * Opens an SDL window with an OpenGL ES context and keeps it in step with the shared screen state.
 * The game writes its wishes to Screen(); `applied` remembers what the window last got, and the
 * differences between the two decide which SDL calls are made. After each pass the real size is
 * written to both, so a later difference in size is again a wish of the game. Events are read
 * first and the wishes applied after them.
 */
#include "engine/app/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/app/screen_fit.h"
#include "engine/platform/process.h"

namespace driftline {
namespace {

constexpr ScreenSize smallestWindow{320, 200};

// SDL keeps just its latest error, so call this before any other SDL function can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself SDL falls back on these, and the game would run where nobody can see it.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

SDL_Window* CreateWindow(const char* title, ScreenSize size) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        Fail("a window with OpenGL ES 3.0 cannot be opened");
    }
    SDL_SetWindowMinimumSize(window, smallestWindow.width, smallestWindow.height);
    return window;
}

// SDL lists modes from the largest down, so walking backwards gives the smallest first. Modes that
// differ only in refresh rate are neighbours, which is what std::unique needs: 1920x1080 at 144
// and at 60 Hz and 1280x720 become 1280x720, 1920x1080. A failed count is negative and gives an
// empty list.
std::vector<ScreenSize> ResolutionsOf(int display) {
    std::vector<ScreenSize> sizes;
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, index, &mode) == 0) {
            sizes.push_back({mode.w, mode.h});
        }
    }
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

}  // namespace

Window::Video::Video() {
    // Hints about the video driver must be in place before SDL_Init picks and starts it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackOnInvisibleDriver()) {
        // The destructor does not run for a constructor that throws, so SDL is shut down by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

// Members are built in the order of their declaration: SDL starts before the window, and the
// window exists before its context. Destruction runs the other way, so SDL_Quit comes last.
Window::Window(const char* title)
    : window(CreateWindow(title, Screen().size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      windowedSize(Screen().size) {
    if (!context) {
        Fail("the graphics driver does not offer OpenGL ES 3.0");
    }
    // The swap interval belongs to the current context, so this has to follow its creation.
    SDL_GL_SetSwapInterval(applied.verticalSync ? 1 : 0);
    Process().touchControls |= SdlDevices::HasTouchScreen();
    DescribeDisplay();
    ReadBackSize();
}

void Window::DescribeDisplay() {
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (SDL_DisplayMode desktop{}; SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
        Screen().displaySize = {desktop.w, desktop.h};
    }
    // An empty list leaves the resolutions that Screen() already has.
    if (std::vector<ScreenSize> sizes = ResolutionsOf(display); !sizes.empty()) {
        Screen().resolutions = std::move(sizes);
    }
}

void Window::PollEvents() {
    // Text comes only of the keys that are read while text entry is on, so a field that took the keyboard in
    // the last frame has it switched on before the keys that followed are read.
    devices.FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Process().Quit();
        }
        devices.Translate(event);
    }
    // A wish from outside a frame, such as the first scene's, must not be taken for the player's resizing.
    ApplyScreenState();
}

void Window::ApplyScreenState() {
    const ScreenState& wanted = Screen();
    ApplySize(wanted);
    // Each exchange records the new wish and compares it with the old one, so SDL is called only
    // on a change.
    if (std::exchange(applied.verticalSync, wanted.verticalSync) != wanted.verticalSync) {
        SDL_GL_SetSwapInterval(wanted.verticalSync ? 1 : 0);
    }
    if (std::exchange(applied.cursorLocked, wanted.cursorLocked) != wanted.cursorLocked) {
        SDL_SetRelativeMouseMode(wanted.cursorLocked ? SDL_TRUE : SDL_FALSE);
    }
    if (std::exchange(applied.cursorVisible, wanted.cursorVisible) != wanted.cursorVisible) {
        SDL_ShowCursor(wanted.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    }
    devices.FollowTextEntry();
    ReadBackSize();
}

/// Full screen keeps the desktop's own resolution: changing modes is slow and upsets the other windows.
void Window::ApplySize(const ScreenState& wanted) {
    const bool resizes = wanted.size != applied.size;
    const bool switches = std::exchange(applied.fullScreen, wanted.fullScreen) != wanted.fullScreen;
    // Going to full screen notes the window's size for the way back. A 1280x720 window on a
    // 1920x1080 desktop then reads back as 1920x1080; on leaving, no resize is seen, but
    // `windowedSize` still says 1280x720. A size asked for during full screen is kept there too
    // and used on leaving.
    if (resizes || (switches && wanted.fullScreen)) {
        windowedSize = FittedInto(wanted.size, wanted.displaySize);
    }
    if (switches) {
        SDL_SetWindowFullscreen(window.get(), wanted.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // The size is set after full screen has been left, and the window is centred on the display it
    // is on now.
    if ((resizes || switches) && !wanted.fullScreen) {
        const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window.get()));
        SDL_SetWindowSize(window.get(), windowedSize.width, windowedSize.height);
        SDL_SetWindowPosition(window.get(), centre, centre);
    }
}

// The window manager may grant another size than the one asked for, and the player may drag the
// border. Storing the result on both sides keeps either from looking like a wish of the game in
// the next pass.
void Window::ReadBackSize() {
    SDL_GetWindowSize(window.get(), &applied.size.width, &applied.size.height);
    Screen().size = applied.size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsShown() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

int Window::DisplayRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 ? mode.refresh_rate
                                                                                          : 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace driftline
