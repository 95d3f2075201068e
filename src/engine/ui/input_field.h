#pragma once

#include <string>

#include "engine/input/buttons.h"
#include "engine/ui/control.h"

namespace driftline {

class Label;
class UiRect;

enum class FieldContent { Text, Integer, Decimal };

/// One line of UTF-8 text. While it is being edited the keyboard does not reach the game.
class InputField : public UiControl {
public:
    FieldContent content = FieldContent::Text;
    /// For what is typed, in characters.
    int characterLimit = 64;
    Event<const std::string&> onValueChanged;
    /// Editing ended, in whichever way.
    Event<const std::string&> onEndEdit;
    /// Editing ended with Enter.
    Event<const std::string&> onSubmit;
    /// Slides inside its parent, to keep the caret in view.
    Ref<Label> label;
    /// A child of the label, anchored at its left edge.
    Ref<UiRect> caret;
    Ref<SceneObject> placeholder;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);

    /// The one that has the keyboard, or null.
    static InputField* Edited() { return edited; }
    bool IsEditing() const { return edited == this; }
    void BeginEditing();
    void EndEditing();

    void Activate() override { BeginEditing(); }
    /// Takes the keyboard as the button goes down, so that a key which follows the click lands here.
    void OnPointerDown(const PointerEventData& eventData) override;

private:
    friend class UiSystem;

    void Show() override;
    void OnDisable() override;

    void ReadKeyboard();
    void Press(Key key);
    void Type(std::string_view typed);
    bool Accepts(std::string_view character) const;
    void Erase(std::size_t from, std::size_t to);
    void ShowCaret();

    static inline Ref<InputField> edited;
    std::string text;
    std::size_t caretByte = 0;
};

}  // namespace driftline
