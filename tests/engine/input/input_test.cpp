#include "engine/input/input.h"

#include "engine/input/named_axes.h"
#include "support/world_test.h"

namespace driftline {
namespace {

class InputTest : public WorldTest {
protected:
    void Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) {
            Input().Feed(event);
        }
        RunFrames();
    }

    static const KeyboardState& Keys() { return Input().Keyboard(); }
};

TEST_F(InputTest, ATapWithinOneFrameIsSeenHeldOnceAndDelaysNoOtherKey) {
    Frame({KeyEvent{Key::Q, true}, KeyEvent{Key::Q, false}, KeyEvent{Key::W, true}});
    EXPECT_TRUE(Keys().WasPressed(Key::Q));
    EXPECT_TRUE(Keys().WasPressed(Key::W));

    Frame({KeyEvent{Key::W, true}});
    EXPECT_TRUE(Keys().WasReleased(Key::Q));
    EXPECT_TRUE(Keys().IsHeld(Key::W));
    EXPECT_FALSE(Keys().AnyWasPressed()) << "auto-repeat is no new press";
}

TEST_F(InputTest, AClickIsSeenWhereItHappened) {
    Frame({MouseMoveEvent{{10, 10}, {1, 2}}, MouseMoveEvent{{20, 20}, {3, 4}},
           MouseButtonEvent{MouseButton::Left, true}, MouseButtonEvent{MouseButton::Left, false},
           MouseMoveEvent{{500, 500}, {9, 9}}, ScrollEvent{{0, 1}}});
    const MouseState& mouse = Input().Mouse();
    EXPECT_TRUE(mouse.WasPressed(MouseButton::Left));
    EXPECT_EQ(mouse.position, (Vec2{20, 20}));
    EXPECT_EQ(mouse.delta, (Vec2{4, 6}));
    EXPECT_EQ(mouse.scroll.y, 1);

    Frame();
    EXPECT_TRUE(mouse.WasReleased(MouseButton::Left));
    EXPECT_EQ(mouse.position, (Vec2{20, 20}));
    EXPECT_EQ(mouse.delta, Vec2::zero);
    EXPECT_EQ(mouse.scroll, Vec2::zero);

    Frame();
    EXPECT_EQ(mouse.position, (Vec2{500, 500}));
}

TEST_F(InputTest, FingersGoThroughTheirPhasesAndKeepTheirIds) {
    const std::vector<Touch>& touches = Input().Touches();
    Frame({FingerEvent{71, {10, 10}}, FingerEvent{35, {200, 10}}, FingerEvent{71, {15, 12}}});
    ASSERT_EQ(Count(touches), 2);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, (Vec2{10, 10}));

    Frame();
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].delta, (Vec2{5, 2}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);

    Frame({FingerEvent{71, {15, 12}, false}});
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);

    Frame({FingerEvent{99, {50, 50}}});
    ASSERT_EQ(Count(touches), 2);
    EXPECT_EQ(touches[0].id, 1);
    EXPECT_EQ(touches[1].id, 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Frame({KeyEvent{Key::W}, MouseButtonEvent{MouseButton::Right}, FingerEvent{1, {5, 5}}});
    Frame({FocusLostEvent{}});

    EXPECT_TRUE(Keys().WasReleased(Key::W));
    EXPECT_TRUE(Input().Mouse().WasReleased(MouseButton::Right));
    EXPECT_EQ(Input().Touches().at(0).phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, ATextFieldKeepsKeysFromTheGame) {
    Frame({KeyEvent{Key::W}, TextEvent{"w"}});
    EXPECT_TRUE(Input().Typed().empty());

    Input().BeginTextEntry(*this);
    Frame({KeyEvent{Key::D}, TextEvent{"ğ"}, KeyEvent{Key::Backspace}, KeyEvent{Key::Backspace}});
    EXPECT_FALSE(Keys().AnyHeld());
    EXPECT_EQ(Axes().Raw("Horizontal"), 0);
    ASSERT_EQ(Count(Input().Typed()), 4);
    EXPECT_EQ(Input().Typed()[1].text, "ğ");
    EXPECT_EQ(Input().Typed()[3].key, Key::Backspace);

    Frame({KeyEvent{Key::Enter}, KeyEvent{Key::Escape}});
    EXPECT_TRUE(Axes().WasPressed("Submit"));

    Input().EndTextEntry(*this);
    Frame({KeyEvent{Key::Escape}});
    EXPECT_FALSE(Keys().IsHeld(Key::Escape)) << "the key that closed the field must not also pause";
    Frame({KeyEvent{Key::Escape, false}, KeyEvent{Key::Escape}});
    EXPECT_TRUE(Keys().WasPressed(Key::Escape));
}

TEST_F(InputTest, TextEntryEndsWithItsOwnerAndForNobodyElse) {
    SceneObject& field = SceneObject::Create("Field");
    Input().BeginTextEntry(field);
    Input().EndTextEntry(*this);
    EXPECT_TRUE(Input().IsTextEntryActive());

    field.Destroy();
    Frame();
    EXPECT_FALSE(Input().IsTextEntryActive());
}

TEST_F(InputTest, TheGamepadInUseCountsAndJitterDoesNot) {
    EXPECT_EQ(Input().Gamepad(), nullptr);
    Frame({GamepadPlugEvent{.device = 1}, GamepadPlugEvent{.device = 2},
           GamepadAxisEvent{GamepadAxis::LeftY, 1.0f, 1}, GamepadAxisEvent{GamepadAxis::LeftX, 0.1f, 2}});
    EXPECT_EQ(Input().Gamepad()->LeftStick(), (Vec2{0, 1}));
    EXPECT_TRUE(Input().Gamepad()->IsPressed());

    Frame({GamepadPlugEvent{.connected = false, .device = 1}});
    EXPECT_EQ(Input().Gamepad()->LeftStick(), Vec2::zero);
    EXPECT_FALSE(Input().Gamepad()->IsPressed());
}

TEST_F(InputTest, ANamedAxisEasesSnapsAndYieldsToAStick) {
    Axes().Define("Steer", {.negative = {"<Keyboard>/a"},
                            .positive = {"<Keyboard>/d"},
                            .analogue = {"<Gamepad>/leftStick/x"},
                            .sensitivity = 2,
                            .gravity = 1});
    Input().Feed(KeyEvent{Key::D});
    RunSeconds(0.25f);
    EXPECT_NEAR(Axes().Value("Steer"), 0.5f, 1e-4f);
    EXPECT_EQ(Axes().Raw("Steer"), 1);

    Input().Feed(KeyEvent{Key::D, false});
    RunSeconds(0.25f);
    EXPECT_NEAR(Axes().Value("Steer"), 0.25f, 1e-4f);

    Frame({KeyEvent{Key::A}});
    EXPECT_LT(Axes().Value("Steer"), 0);

    Frame({GamepadAxisEvent{GamepadAxis::LeftX, 1.0f}});
    EXPECT_EQ(Axes().Value("Steer"), 1);
}

TEST_F(InputTest, AnUnknownAxisIsNamedOnce) {
    EXPECT_EQ(Axes().Value("Sideways"), 0);
    EXPECT_FALSE(Axes().IsHeld("Sideways"));
    EXPECT_EQ(log.Take("no input axis \"Sideways\""), 1);
}

}  // namespace
}  // namespace driftline
