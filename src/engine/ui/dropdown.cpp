/*
 * Shows the options as a list of toggles in a pop-up canvas, built anew at each opening and
 * destroyed at closing. The shared `opened` reference lets at most one dropdown be open. A click
 * on an entry goes through Choose, which closes the list and then sets the value.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace driftline {
namespace {

constexpr float listGap = 6.0f;

}  // namespace

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound becomes 0, so the value is 0 and Show leaves the caption
    // empty.
    value = ClampInt(index, 0, std::max(0, Count(options) - 1));
    Show();
}

void Dropdown::Activate() {
    OnAnyUsed.Raise();
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void Dropdown::Open() {
    if (opened) {
        opened->Close();
    }
    if (!IsUsable() || options.empty()) {
        return;
    }
    opened = this;
    for (int index = 0; index < Count(options); ++index) {
        AddItem(index);
    }
    popUp->Object().SetActive(true);
    // Laid out at once, because PlaceList needs the height that the new entries give the list.
    popUp->Get<Canvas>()->LayOut();
    PlaceList();
}

void Dropdown::Close() {
    if (!IsOpen()) {
        return;
    }
    opened = nullptr;
    popUp->Object().SetActive(false);
    for (SceneObject* entry : list->Object().Children()) {
        // Inactive entries are skipped by layout and drawing straight away, whenever the
        // destruction itself takes effect.
        entry->SetActive(false);
        entry->Destroy();
    }
}

void Dropdown::Show() {
    if (caption) {
        caption->text = HasIndex(options, value) ? options[value] : "";
    }
    if (IsOpen()) {
        PlaceList();
    }
}

void Dropdown::OnDisable() {
    UiControl::OnDisable();
    Close();
}

void Dropdown::AddItem(int index) {
    item.Spawn({.parent = &list->Object()}, [&](SceneObject& entry) {
        entry.SetName(options[index]);
        entry.GetInChildren<Label>()->text = options[index];
        Toggle& toggle = *entry.Get<Toggle>();
        // The toggle only marks the current option; Choose decides what a click does.
        toggle.flipsOnClick = false;
        toggle.SetOnWithoutNotify(index == value);
        toggle.onClick.Subscribe(Bind(*this, &Dropdown::Choose, index));
    });
}

void Dropdown::Choose(int index) {
    // Closing comes first, so listeners to the value find the list shut and may open another.
    Close();
    SetValue(index);
}

void Dropdown::PlaceList() {
    const UiRect& screen = *popUp->Get<Canvas>()->Outermost().Get<UiRect>();
    popUp->size = screen.Size();
    popUp->Object().SetPosition(screen.Object().Position());

    const UiRect& own = *Get<UiRect>();
    const Vec2 centre = popUp->ScreenToLocal(own.ScreenCentre());
    const float height = list->Size().y;
    const float reach = (own.Size().y + height) * 0.5f + listGap;
    const float limit = (screen.Size().y - height) * 0.5f;
    // Positions are measured from the screen's centre. With a 40 high dropdown, a 200 high list
    // and a 720 high screen, reach is 126 and limit 260. A dropdown at -100 has its list below, at
    // -226; at -200 that would be -326, so it goes above, at -74. The limit keeps the list's top
    // on the screen.
    const float y = centre.y - reach >= -limit ? centre.y - reach : std::min(centre.y + reach, limit);
    list->size.x = own.Size().x;
    list->SetAnchoredPosition({centre.x, y});
}

}  // namespace driftline
