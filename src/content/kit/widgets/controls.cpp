/*
 * Builds the controls that a player works: buttons, switches, sliders, dropdowns and text fields,
 * bare or in a captioned form row. AddFaced gives an object its Image and control and links the
 * two; AddFlat strips that face for controls that show their state by other parts. The buttons all
 * start from BlankButton, and the Row functions put a bare control into a FormRow. Parts are
 * linked first, then the starting value is set without notice, and the caller's handler is
 * subscribed last, so building a control does not call it.
 */
#include "content/kit/widgets/controls.h"

#include <fmt/core.h>

#include "content/kit/widgets/containers.h"
#include "content/kit/widgets/displays.h"
#include "content/kit/widgets/parts.h"

namespace driftline {
namespace {

using namespace widget_parts;

constexpr Color faceShade{0.8f, 0.78f, 0.8f};
constexpr Color wellColor = palette::ink.WithAlpha(0.85f);
constexpr float buttonPadding = 24.0f;
constexpr float compactPadding = 12.0f;
constexpr float compactFontSize = 18.0f;
constexpr float fieldPadding = 16.0f;
// Shared by form rows, sliders, dropdowns and their options, compact buttons and choice buttons,
// which therefore line up when mixed.
constexpr float formRowHeight = 48.0f;
constexpr float formControlWidth = 220.0f;
// Tied to the switch in SwitchRow: a track 32 high less an inset of 3 above and below leaves
// exactly 26.
constexpr float knobSize = 26.0f;
constexpr Vec2 tileSize{112.0f, 92.0f};
constexpr int popUpSortOrder = 1000;

Color ColorOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return palette::accent;
        case ButtonStyle::Positive: return palette::green * 0.9f;
        case ButtonStyle::Danger: return palette::red;
        case ButtonStyle::Glass: return palette::ink.WithAlpha(0.72f);
        // Plain leaves the switch for the colour below, and so would a new style without a case of
        // its own.
        case ButtonStyle::Plain: break;
    }
    return palette::panelLight * 1.2f;
}

/// Adds a control with a raised face to the object.
template <class Control>
Control& AddFaced(SceneObject& object, Color color) {
    Image& face = AddShape(object, color, controlRadius);
    face.shade = faceShade;
    face.outlineWidth = 1.5f;
    face.outlineColor = Color::white.WithAlpha(0.14f);
    face.catchesPointer = true;
    auto& control = object.Add<Control>();
    // AddFlat and AddLight reach the face through this link, so it must be set before they use it.
    control.image = face;
    return control;
}

/// The same with a face that shows only under the pointer.
template <class Control>
Control& AddFlat(SceneObject& object) {
    auto& control = AddFaced<Control>(object, Color::clear);
    // A clear colour does not hide the outline, which has a colour of its own. The face still
    // catches pointers, so the whole area can be tapped.
    control.image->outlineWidth = 0.0f;
    control.image->shade = Color::white;
    return control;
}

template <class... Args>
void Listen(Event<Args...>& event, Handler<Args...> handler) {
    // Handlers are empty by default in the header; an empty one is not subscribed, so the event
    // has nothing empty to call.
    if (handler) {
        event.Subscribe(std::move(handler));
    }
}

Label& AddText(SceneObject& control, std::string_view text) {
    return Named(BodyText(control, text), "Text");
}

Label& AddButtonText(SceneObject& button, std::string_view text, Icon icon) {
    // The button grows with its text, plus 24 units of padding at either side. Its height stays as
    // the caller set it.
    RectOf(button).fitWidth = true;
    MakeLine(button, UiAxis::Horizontal, 10.0f, {buttonPadding, 0.0f}).alignment = Anchor::Centre;
    if (icon != Icon::None) {
        IconImage(button, "Icon", icon, 26.0f);
    }
    // AddLabel aligns text to the left under a parent with a layout, which this button now has, so
    // the centre must be set again.
    Label& label = Aligned(AddText(button, text), Anchor::Centre);
    label.face = FontFace::Display;
    label.capitals = true;
    return label;
}

UiRect& AddKnob(SceneObject& track) {
    Image& knob = Plate(track, "Knob", {knobSize, knobSize}, palette::text, fullyRound);
    knob.shadowSize = 6.0f;
    return knob.Rectangle();
}

void BuildDropdownItem(SceneObject& item) {
    Sized(item, {formControlWidth, formRowHeight});
    // These 10 units and the 6 of the list's own padding make 16, the padding of the closed
    // dropdown. Options thus start as far in as the caption does.
    MakeLine(item, UiAxis::Horizontal, 0.0f, {fieldPadding - 6.0f, 0.0f});
    auto& toggle = AddFlat<Toggle>(item);
    Growing(AddText(item, ""));
    // The growing text before it pushes the check mark to the right end.
    toggle.onMark = IconImage(item, "Chosen", Icon::Check, 20.0f, palette::accent).Object();
}

void AddDropdownList(Dropdown& dropdown) {
    SceneObject& popUp = Hidden(AddNode(dropdown.Object(), "PopUp"));
    // The dropdown lays out its children in a line; without this the pop-up would take a place
    // beside the caption and arrow.
    RectOf(popUp).outsideLayout = true;
    popUp.Add<Canvas>().sortOrder = popUpSortOrder;
    // Invisible, but it takes the taps that miss the list, so they do not work the controls
    // underneath.
    AddShape(popUp, Color::clear, 0.0f).catchesPointer = true;

    SceneObject& list = Panel(popUp, "List", {Anchor::Centre, {}, {formControlWidth, 0.0f}});
    // Panel's roomy card is made into a tight list here: padding drops from 26 by 24 to 6 by 6,
    // and the gap between options from 12 to 0.
    list.Get<Layout>()->padding = {6.0f, 6.0f};
    list.Get<Layout>()->spacing = 0.0f;
    list.Get<Image>()->color = palette::panelLight;
    list.Get<Image>()->cornerRadius = controlRadius;

    dropdown.popUp = RectOf(popUp);
    dropdown.list = RectOf(list);
    dropdown.item = Template("Option", BuildDropdownItem);
}

}  // namespace

Button& BlankButton(SceneObject& parent, std::string_view name, Vec2 size, Handler<> onClick,
                    ButtonStyle style) {
    auto& button = AddFaced<Button>(AddNode(parent, name, size), ColorOf(style));
    button.image->shadowSize = style == ButtonStyle::Glass ? 0.0f : 8.0f;
    Listen(button.onClick, std::move(onClick));
    return button;
}

Button& TextButton(SceneObject& parent, std::string_view text, Handler<> onClick, ButtonLook look) {
    // The width of 0 is only a start; AddButtonText makes it fit the text.
    Button& button = BlankButton(parent, text, {0.0f, controlHeight}, std::move(onClick), look.style);
    AddButtonText(button.Object(), text, look.icon);
    return button;
}

Button& CompactButton(SceneObject& parent, std::string_view text, Handler<> onClick, ButtonLook look) {
    // Starts from a finished TextButton and overrules three things: height 56 becomes 48, side
    // padding 24 becomes 12 and the letters go from 21 to 18. It relies on TextButton having added
    // a layout and a label.
    Button& button = Sized(TextButton(parent, text, std::move(onClick), look), {0.0f, formRowHeight});
    button.Get<Layout>()->padding.x = compactPadding;
    button.GetInChildren<Label>()->fontSize = compactFontSize;
    return button;
}

Button& IconButton(SceneObject& parent, std::string_view name, Icon icon, Handler<> onClick,
                   ButtonStyle style) {
    Button& button = BlankButton(parent, name, {controlHeight, controlHeight}, std::move(onClick), style);
    IconImage(button.Object(), "Icon", icon, 28.0f);
    return button;
}

Button& TileButton(SceneObject& parent, std::string_view text, Icon icon, Handler<> onClick) {
    Button& button = BlankButton(parent, text, tileSize, std::move(onClick));
    MakeLine(button.Object(), UiAxis::Vertical, 6.0f, {6.0f, 0.0f}).alignment = Anchor::Centre;
    IconImage(button.Object(), "Icon", icon, 36.0f);
    // Caption gives muted text, aligned to the left under a layout; both are overruled here.
    Named(Aligned(Caption(button.Object(), text), Anchor::Centre), "Text").color = palette::text;
    return button;
}

Button& RoundButton(SceneObject& parent, std::string_view name, Icon icon, float diameter,
                    Handler<> onClick) {
    Button& button = BlankButton(parent, name, {diameter, diameter}, std::move(onClick), ButtonStyle::Glass);
    button.image->color.a = 0.45f;
    button.image->cornerRadius = fullyRound;
    button.image->outlineWidth = 2.5f;
    button.image->outlineColor = Color::white.WithAlpha(0.55f);
    // A disc of 96 gets an icon of 48. Above a diameter of 144 the icon passes 72 units, and
    // IconImage switches to its finer picture.
    IconImage(button.Object(), "Icon", icon, diameter * 0.5f);
    return button;
}

Button& BackButton(SceneObject& parent, Handler<> onClick) {
    Button& button = TextButton(parent, "Back", std::move(onClick), {.icon = Icon::ChevronLeft});
    button.shortcut = Shortcut::Back;
    return button;
}

Image& AddLight(UiControl& control) {
    // The corner radius is copied now, so give the face its final shape before calling this.
    Image& light = Hidden(AddCover(control.Object(), "On", palette::accent, control.image->cornerRadius));
    light.shade = faceShade;
    // A new child comes last and would cover the contents. Index 0 puts the light beneath them.
    light.Object().SetSiblingIndex(0);
    return light;
}

Toggle& SwitchRow(SceneObject& parent, std::string_view text, bool on, Handler<bool> onChange) {
    // The row itself is the control, so it takes the plain text as its name in place of the "Row"
    // name from FormRow.
    SceneObject& row = Named(FormRow(parent, text), text);
    auto& toggle = AddFlat<Toggle>(row);
    SceneObject& track =
        Plate(row, "Switch", {58.0f, 32.0f}, palette::panelLight * 1.3f, fullyRound).Object();
    toggle.onMark = AddCover(track, "On", palette::accent, fullyRound).Object();
    // The knob moves inside "Travel", which is 52 by 26 within the track of 58 by 32. That leaves
    // it 26 units of way and a rim of 3 all round.
    toggle.knob = AddKnob(Stretched(AddNode(track, "Travel"), {3.0f, 3.0f}));
    toggle.SetOnWithoutNotify(on);
    Listen(toggle.onValueChanged, std::move(onChange));
    return toggle;
}

Toggle& ChoiceButton(SceneObject& parent, std::string_view text, bool on, Handler<bool> onChange) {
    SceneObject& object = AddNode(parent, text, {0.0f, formRowHeight});
    auto& toggle = AddFaced<Toggle>(object, ColorOf(ButtonStyle::Plain));
    toggle.onMark = AddLight(toggle).Object();
    AddButtonText(object, text, Icon::None).fontSize = compactFontSize;
    object.Get<Layout>()->padding.x = fieldPadding;
    toggle.SetOnWithoutNotify(on);
    Listen(toggle.onValueChanged, std::move(onChange));
    return toggle;
}

Slider& BareSlider(SceneObject& parent, std::string_view name, SliderRange range, Handler<float> onChange) {
    auto& slider = AddFlat<Slider>(AddNode(parent, name, {formControlWidth, formRowHeight}));
    Image& groove = AddCover(slider.Object(), "Track", palette::panelLight * 1.3f, fullyRound);
    UiRect& track = groove.Rectangle();
    track.anchorMin.y = track.anchorMax.y = 0.5f;
    // The width is relative to the slider: 220 - 32 = 188. A knob centred on either end reaches 13
    // units beyond the groove and still stays 3 inside the control.
    track.size = {-knobSize - 6.0f, 8.0f};
    slider.fill = RectOf(AddCover(track.Object(), "Fill", palette::accent, fullyRound));
    slider.handle = AddKnob(track.Object());
    slider.minValue = range.min;
    slider.maxValue = range.max;
    slider.wholeNumbers = range.wholeNumbers;
    // The limits and the whole-number rule are set before the value, so that it is judged by them.
    slider.SetValueWithoutNotify(range.value);
    Listen(slider.onValueChanged, std::move(onChange));
    return slider;
}

Dropdown& BareDropdown(SceneObject& parent, std::string_view name, std::vector<std::string> options,
                       Handler<int> onChange) {
    SceneObject& object = AddNode(parent, name, {formControlWidth, formRowHeight});
    MakeLine(object, UiAxis::Horizontal, 6.0f, {fieldPadding, 0.0f});
    auto& dropdown = AddFaced<Dropdown>(object, ColorOf(ButtonStyle::Plain));
    dropdown.caption = Growing(AddText(object, ""));
    IconImage(object, "Arrow", Icon::ChevronDown, 18.0f, palette::textMuted);
    AddDropdownList(dropdown);
    dropdown.options = std::move(options);
    // Comes after the caption, list and options are in place. It starts on the first option; a
    // caller that needs another sets it on the returned control.
    dropdown.SetValueWithoutNotify(0);
    Listen(dropdown.onValueChanged, std::move(onChange));
    return dropdown;
}

InputField& TextField(SceneObject& parent, std::string_view name, std::string_view placeholder) {
    auto& field = AddFaced<InputField>(AddNode(parent, name, {formControlWidth, controlHeight}), wellColor);
    field.image->outlineColor = Color::white.WithAlpha(0.24f);
    // The window is inset by 13 and the lines in it by 3, so text starts at 16. Those 3 units lie
    // inside the clip area and leave room for the caret, 2.5 wide, at the edge of the text.
    SceneObject& window = Stretched(AddNode(field.Object(), "Window"), {fieldPadding - 3.0f, 0.0f});
    window.Add<ClipArea>();

    const auto addLine = [&window](std::string_view text) -> Label& {
        return Stretched(Aligned(AddText(window, text), Anchor::Left), {3.0f, 0.0f});
    };
    field.label = addLine("");
    // Long input runs on in one line, and the window's clip area cuts it off.
    field.label->overflow = TextOverflow::Spill;
    // Added after the field's own label, so that the first label found in the field is the typed
    // text. Both are called "Text" by AddText, hence the new name.
    Label& hint = Named(addLine(placeholder), "Placeholder");
    hint.color = palette::textMuted.WithAlpha(0.7f);
    field.placeholder = hint.Object();
    // A child of the label, so it moves along when the label is shifted.
    Image& caret = Plate(field.label->Object(), "Caret", {2.5f, 26.0f}, palette::accent, 1.0f);
    field.caret = RectOf(Hidden(At(caret, Anchor::Left)));
    return field;
}

SceneObject& FormRow(SceneObject& parent, std::string_view text) {
    SceneObject& row = Row(parent, fmt::format("{}Row", text), {Anchor::Centre, {}, {0.0f, formRowHeight}});
    row.Get<Layout>()->padding.x = 6.0f;
    // The caption takes the spare width, which pushes whatever is added later to the right end.
    Growing(AddText(row, text));
    return row;
}

Slider& SliderRow(SceneObject& parent, std::string_view text, SliderRange range, Handler<float> onChange) {
    // For "Volume" the row is named "VolumeRow" and the slider "Volume".
    return BareSlider(FormRow(parent, text), text, range, std::move(onChange));
}

Dropdown& DropdownRow(SceneObject& parent, std::string_view text, std::vector<std::string> options,
                      Handler<int> onChange) {
    return BareDropdown(FormRow(parent, text), text, std::move(options), std::move(onChange));
}

InputField& FieldRow(SceneObject& parent, std::string_view text, FieldContent content) {
    InputField& field = Sized(TextField(FormRow(parent, text), text, ""), {0.0f, formRowHeight});
    field.content = content;
    return field;
}

}  // namespace driftline
