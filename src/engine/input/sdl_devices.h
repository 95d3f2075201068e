#pragma once

#include <map>
#include <memory>

union SDL_Event;

namespace driftline {

/// The machine's real devices. It opens those that are plugged in, now or later, and feeds Input with what
/// they report. Whoever owns the window polls the events.
class SdlDevices {
public:
    SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;
    ~SdlDevices();

    void Translate(const SDL_Event& event);
    /// Shows the system's keyboard or input method for as long as a text field is being typed in.
    void FollowTextEntry();
    static bool HasTouchScreen();

private:
    void Plug(int index);
    void Unplug(int device);
    void TranslateGamepad(const SDL_Event& event);
    void TranslateJoystick(const SDL_Event& event);
    void OpenAccelerometer();

    std::map<int, std::shared_ptr<void>> opened;
    std::shared_ptr<void> accelerometer;
};

}  // namespace driftline
