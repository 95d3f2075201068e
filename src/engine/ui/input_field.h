#pragma once

#include <string>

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
    Ref<UiRect> caret;
    Ref<SceneObject> placeholder;

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    void Activate() override { BeginEditing(); }

private:
    friend class UiSystem;

    void Show() override;
    void OnDisable() override;

    void ReadKeyboard();
    void Type(std::string_view typed);
    bool Accepts(std::string_view character) const;
    void Erase(std::size_t from, std::size_t to);
    void ShowCaret();

    std::string text;
    std::size_t caretByte = 0;
};

}  // namespace driftline
