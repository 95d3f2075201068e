/*
 * Edits one line of text from the keyboard and shows it through a label, a caret and a
 * placeholder. The static `edited` names the one field that has the keyboard: BeginEditing takes
 * it, EndEditing and OnDisable give it up, both with a matching call to the input system.
 * ReadKeyboard hands keys to Press and characters to Type, which change the text at `caretByte`.
 * That is a byte offset and has to stay at the start of a character or at the end of the text.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/characters.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_navigator.h"

namespace driftline {
namespace {

constexpr float blinkPeriod = 1.0f;
constexpr float caretShownShare = 0.6f;

bool IsControlCharacter(char byte) {
    // Plain char may be signed, so without the cast the bytes of a multi-byte UTF-8 character
    // would be negative and pass for control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

void InputField::SetText(std::string_view newText) {
    if (text != newText) {
        SetTextWithoutNotify(newText);
        onValueChanged.Raise(text);
    }
}

void InputField::SetTextWithoutNotify(std::string_view newText) {
    text = newText;
    // The old offset could lie past the end of the new text, or inside one of its characters.
    caretByte = text.size();
    Show();
}

void InputField::BeginEditing() {
    if (IsEditing() || !IsUsable()) {
        return;
    }
    // The previous field gives up the keyboard and reports its end before this one takes over.
    if (edited) {
        edited->EndEditing();
    }
    edited = this;
    caretByte = text.size();
    Input().BeginTextEntry(*this);
}

void InputField::EndEditing() {
    if (IsEditing()) {
        // Cleared before the event, so a handler already finds the field out of editing and may
        // begin again.
        edited = nullptr;
        Input().EndTextEntry(*this);
        onEndEdit.Raise(std::string(text));
    }
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
    UiControl::OnPointerDown(eventData);
    BeginEditing();
}

void InputField::OnDisable() {
    UiControl::OnDisable();
    if (IsEditing()) {
        edited = nullptr;
        Input().EndTextEntry(*this);
    }
}

void InputField::ReadKeyboard() {
    for (const Keystroke& stroke : Input().Typed()) {
        // Asked again for each keystroke, because Enter, Tab or a handler may have ended the
        // editing halfway through the frame's input.
        if (!IsEditing()) {
            return;
        }
        if (stroke.key) {
            Press(*stroke.key);
        } else {
            Type(stroke.text);
        }
    }
    if (!IsUsable() || WasPressedOnGamepad(GamepadButton::East) ||
        WasPressedOnGamepad(GamepadButton::South)) {
        EndEditing();
    }
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::LeftArrow: caretByte = CharacterBefore(text, caretByte); break;
        case Key::RightArrow: caretByte = CharacterAfter(text, caretByte); break;
        case Key::Home: caretByte = 0; break;
        case Key::End: caretByte = text.size(); break;
        case Key::Backspace: Erase(CharacterBefore(text, caretByte), caretByte); break;
        case Key::Delete: Erase(caretByte, CharacterAfter(text, caretByte)); break;
        case Key::Escape:
        case Key::Tab: EndEditing(); break;
        case Key::Enter:
        case Key::NumpadEnter:
            // onEndEdit therefore comes before onSubmit, which reads the text afresh and so
            // includes what an onEndEdit handler changed.
            EndEditing();
            onSubmit.Raise(std::string(text));
            break;
        default: break;
    }
}

void InputField::Type(std::string_view typed) {
    const std::size_t lengthBefore = text.size();
    for (std::size_t at = 0; at < typed.size(); at = CharacterAfter(typed, at)) {
        // Each character is judged against the text as it stands by then: "1.2.3" typed into an
        // empty Decimal field becomes "1.23". Listeners hear of the whole run once.
        const std::string_view character = typed.substr(at, CharacterAfter(typed, at) - at);
        if (Accepts(character)) {
            text.insert(caretByte, character);
            caretByte += character.size();
        }
    }
    if (text.size() != lengthBefore) {
        onValueChanged.Raise(text);
    }
}

bool InputField::Accepts(std::string_view character) const {
    // Needs at least one byte.
    const char first = character.front();
    if (IsControlCharacter(first) || std::ranges::count_if(text, StartsCharacter) >= characterLimit) {
        return false;
    }
    if (content == FieldContent::Text) {
        return true;
    }
    // Nothing goes in front of a minus sign: with "-5" and the caret at 0, both a digit and a
    // second minus are refused.
    if (caretByte == 0 && text.starts_with('-')) {
        return false;
    }
    const bool isPoint = first == '.' && content == FieldContent::Decimal && text.find('.') == text.npos;
    return (first >= '0' && first <= '9') || (first == '-' && caretByte == 0) || isPoint;
}

void InputField::Erase(std::size_t from, std::size_t to) {
    // An empty range raises no event. After removing bytes 3 to 5 the caret stands at 3.
    if (from < to) {
        text.erase(from, to - from);
        caretByte = from;
        onValueChanged.Raise(text);
    }
}

void InputField::Show() {
    if (placeholder && placeholder->IsActiveSelf() != text.empty()) {
        placeholder->SetActive(text.empty());
    }
    if (label) {
        // The label needs the new text before ShowCaret measures it.
        label->text = text;
        ShowCaret();
    }
}

void InputField::ShowCaret() {
    const float caretOffset = IsEditing() ? label->OffsetOf(caretByte) : 0.0f;
    // A caret at 230 in a label 200 wide overhangs by 30, so the label slides to -30. The caret is
    // its child and moves along, which puts it at the right edge.
    const float overhang = caretOffset - label->Rectangle().Size().x;
    const float slide = IsEditing() ? std::max(0.0f, overhang) : 0.0f;
    label->Rectangle().SetAnchoredPosition({-slide, 0.0f});
    if (caret) {
        // Lit for the first 0.6 of each period of 1.
        const bool lit = Repeat(Time::UnscaledNow(), blinkPeriod) < blinkPeriod * caretShownShare;
        caret->Object().SetActive(IsEditing() && lit);
        caret->SetAnchoredPosition({caretOffset, 0.0f});
    }
}

}  // namespace driftline
