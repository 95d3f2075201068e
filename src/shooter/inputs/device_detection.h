#pragma once

#include "engine/scene/component.h"

namespace driftline::fennic {

/// Remembers which device was used last, for the key hints.
class DeviceDetection : public Component {
public:
    enum class InputMode { Keyboard, Controller };

    static inline Ref<DeviceDetection> Instance;
    InputMode mode = InputMode::Keyboard;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace driftline::fennic
