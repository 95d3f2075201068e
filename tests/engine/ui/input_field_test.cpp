#include "engine/ui/input_field.h"

#include "canvas_test.h"

namespace driftline {
namespace {

using TextFields = CanvasTest;

// At a low frame rate the button comes up in the same frame as the first key that follows it.
TEST_F(TextFields, AKeyThatComesWithTheReleaseOfTheClickLandsInTheField) {
    auto& field = AddCatching<InputField>(screen, "Chat", {300, 300});
    MoveMouse({300, 300});
    SetMouseDown(true);
    Input().Feed(MouseButtonEvent{MouseButton::Left, false});
    Input().Feed(KeyEvent{Key::H, true});
    Feed(TextEvent{"h"});
    EXPECT_FALSE(Input().Keyboard().IsHeld(Key::H));
    Feed(KeyEvent{Key::H, false});
    Type("ello");
    EXPECT_EQ(field.Text(), "hello");
    EXPECT_TRUE(field.IsEditing());
}

}  // namespace
}  // namespace driftline
