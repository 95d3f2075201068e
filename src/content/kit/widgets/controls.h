#pragma once

#include "content/kit/icons.h"
#include "content/kit/widgets/placing.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace driftline {

// A control with a text is named after it; `Named` changes that. Its first label is that text.

inline constexpr float controlHeight = 56.0f;

enum class ButtonStyle { Plain, Primary, Positive, Danger, Glass };

struct ButtonLook {
    ButtonStyle style = ButtonStyle::Plain;
    Icon icon = Icon::None;
};

Button& TextButton(SceneObject& parent, std::string_view text, Handler<> onClick = {}, ButtonLook look = {});
/// Lower and with smaller letters, for tabs and crowded panels.
Button& CompactButton(SceneObject& parent, std::string_view text, Handler<> onClick = {},
                      ButtonLook look = {});
/// A rounded square.
Button& IconButton(SceneObject& parent, std::string_view name, Icon icon, Handler<> onClick = {},
                   ButtonStyle style = ButtonStyle::Glass);
/// An icon above a caption.
Button& TileButton(SceneObject& parent, std::string_view text, Icon icon, Handler<> onClick = {});
/// A translucent disc for a thumb, over the scenery. Its icon is the child "Icon".
Button& RoundButton(SceneObject& parent, std::string_view name, Icon icon, float diameter = 96.0f,
                    Handler<> onClick = {});
/// Named "Back", and worked by Escape as well.
Button& BackButton(SceneObject& parent, Handler<> onClick);
/// An empty face, for a button with contents of its own.
Button& BlankButton(SceneObject& parent, std::string_view name, Vec2 size, Handler<> onClick = {},
                    ButtonStyle style = ButtonStyle::Plain);

/// Gives a control an accent face, "On", under its contents. It is hidden at first.
Image& AddLight(UiControl& control);

/// A caption on the left and a switch on the right; all of it can be tapped.
Toggle& SwitchRow(SceneObject& parent, std::string_view text, bool on = false, Handler<bool> onChange = {});
/// A button that stays lit while it is on.
Toggle& ChoiceButton(SceneObject& parent, std::string_view text, bool on = false,
                     Handler<bool> onChange = {});

struct SliderRange {
    float min = 0.0f;
    float max = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
};

Slider& BareSlider(SceneObject& parent, std::string_view name, SliderRange range,
                   Handler<float> onChange = {});
Dropdown& BareDropdown(SceneObject& parent, std::string_view name, std::vector<std::string> options,
                       Handler<int> onChange = {});
InputField& TextField(SceneObject& parent, std::string_view name, std::string_view placeholder);

/// A row, named `text` + "Row", with a caption on the left. What is added to it goes on the right.
SceneObject& FormRow(SceneObject& parent, std::string_view text);
/// These put the control in such a row, which is its parent.
Slider& SliderRow(SceneObject& parent, std::string_view text, SliderRange range,
                  Handler<float> onChange = {});
Dropdown& DropdownRow(SceneObject& parent, std::string_view text, std::vector<std::string> options,
                      Handler<int> onChange = {});
InputField& FieldRow(SceneObject& parent, std::string_view text, FieldContent content = FieldContent::Text);

}  // namespace driftline
