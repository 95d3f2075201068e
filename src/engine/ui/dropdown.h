#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/control.h"

namespace driftline {

class Label;
class UiRect;

class Dropdown : public UiControl {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;
    Ref<Label> caption;
    /// Shown while it is open: a canvas of its own that is sized to the screen and holds the list.
    Ref<UiRect> popUp;
    /// Hung below the dropdown, or above it when there is no room.
    Ref<UiRect> list;
    /// Carries a Toggle, with a Label below it; the list gets one for each option.
    Template item;

    int Value() const { return value; }
    /// Clamps to the options, and notifies when that changes the value.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// The one whose list is showing, or null.
    static Dropdown* Opened() { return opened; }
    bool IsOpen() const { return opened == this; }
    void Open();
    void Close();

    void Activate() override;

private:
    void Show() override;
    void OnDisable() override;

    void AddItem(int index);
    void Choose(int index);
    void PlaceList();

    static inline Ref<Dropdown> opened;
    int value = 0;
};

}  // namespace driftline
