/*
 * Drives the mouse, fingers and wheel over controls at known places and checks which of them hear
 * of it. Witness writes down the events that reach it, while the Pointers fixture gathers the
 * names of clicked buttons in order. Most tests run a frame first, so that the controls are in
 * place before a pointer looks for them. The expected targets follow from the positions and sizes
 * given to the rectangles, mostly 100 by 40 around their centre.
 */
#include <gmock/gmock.h>

#include "canvas_test.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace driftline {
namespace {

using testing::ElementsAre;

// Logs events by name in the order they arrive. Drag steps are summed up in travel instead, since
// their number depends on how the movement is split.
class Witness : public Component, public PressHandler, public DragHandler, public HoverHandler {
public:
    std::vector<std::string> heard;
    Vec2 travel;

private:
    void OnPointerEnter(const PointerEventData&) override { heard.emplace_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { heard.emplace_back("exit"); }
    void OnPointerDown(const PointerEventData&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEventData&) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEventData&) override { heard.emplace_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { heard.emplace_back("begin"); }
    void OnDrag(const PointerEventData& eventData) override { travel += eventData.delta; }
    void OnEndDrag(const PointerEventData&) override { heard.emplace_back("end"); }
};

class Pointers : public CanvasTest {
protected:
    Button& AddButton(SceneObject& parent, std::string_view name, Vec2 position = {}) {
        auto& button = AddCatching<Button>(parent, name, position);
        // The handler keeps its own copy of the name, because the view passed in may not outlive
        // this call.
        button.onClick.Subscribe(*this, [this, name = std::string(name)] { clicked.push_back(name); });
        return button;
    }

    std::vector<std::string> clicked;
};

TEST_F(Pointers, EventsRiseFromTheGraphicAndFollowAHeldPointerOutside) {
    // The stick has no graphic of its own, so what it hears has come up from the knob, its child.
    auto& witness = AddRect(screen, "Stick", {200, 200}).Object().Add<Witness>();
    AddCatching<Image>(witness.Object(), "Knob", {50, 20});
    RunFrames();
    ClickAt({200, 200});
    DragMouse({200, 200}, {500, 210});
    // The second press brings no second "enter", as the pointer has not left in between, and a
    // press that became a drag ends without a click.
    EXPECT_THAT(witness.heard,
                ElementsAre("enter", "down", "up", "click", "down", "exit", "begin", "up", "end"));
    // The travel is the full distance, including what was covered before the drag began.
    EXPECT_EQ(witness.travel, (Vec2{300, 10}));
}

TEST_F(Pointers, WhatCoversOrSwitchesOffAButtonStopsItsClick) {
    Button& button = AddButton(screen, "Go", {200, 200});
    auto& group = screen.Add<CanvasGroup>();
    // Created after the button, the veil lies on top of it.
    SceneObject& veil = AddCatching<Image>(screen, "Veil", {200, 200}).Object();
    veil.SetActive(false);
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { veil.SetActive(on); },
        [&](bool on) { button.interactable = !on; },
        [&](bool on) { group.interactable = !on; },
        [&](bool on) { group.catchesPointer = !on; },
        [&](bool on) { group.SetAlpha(on ? 0.0f : 1.0f); },
        [&](bool on) { screen.Get<Canvas>()->SetEnabled(!on); },
    };
    for (const auto& obstruct : obstacles) {
        // Each obstacle is lifted again at once. That shows the click returning, and leaves the
        // next obstacle to act alone.
        for (const bool obstructed : {true, false}) {
            obstruct(obstructed);
            clicked.clear();
            ClickAt({200, 200});
            EXPECT_EQ(Count(clicked), obstructed ? 0 : 1) << &obstruct - obstacles;
            EXPECT_EQ(Count(ClickableControlNames()), obstructed ? 0 : 1) << &obstruct - obstacles;
        }
    }
    Screen().cursorLocked = true;
    ClickAt({200, 200});
    // The one click is left over from the last round of the loop; a locked cursor must add none.
    EXPECT_EQ(Count(clicked), 1);
}

TEST_F(Pointers, TheHigherCanvasWinsAndATurnedButtonIsHitWhereItIsDrawn) {
    // Turned by 90 degrees, the button covers 180 to 220 across and 150 to 250 up. So 200, 245
    // hits it, though it would miss it unturned, while 245, 200 goes past it to the button behind.
    AddButton(screen, "Front", {200, 200}).Object().SetLocalRotation(Quat::Euler(0, 0, 90));
    screen.Get<Canvas>()->sortOrder = 1;
    AddButton(SceneObject::Create("Later").Add<Canvas>().Object(), "Behind", {200, 200});
    RunFrames();
    ClickAt({200, 200});
    ClickAt({200, 245});
    ClickAt({245, 200});
    EXPECT_THAT(clicked, ElementsAre("Front", "Front", "Behind"));
    // It is not counted as reachable although its uncovered end has just taken a click.
    EXPECT_FALSE(FindControl("Behind")->reachable);
    EXPECT_EQ(InterfaceAt({600, 600}), nullptr);
}

TEST_F(Pointers, TwoFingersHoldTwoButtons) {
    Button& left = AddButton(screen, "Left", {100, 100});
    Button& gas = AddButton(screen, "Gas", {1100, 100});
    RunFrames();
    Feed(FingerEvent{7, {100, 100}});
    Feed(FingerEvent{9, {1100, 100}});
    // Finger 9 slides off its button, which stays pressed until that finger lifts or the focus is
    // lost.
    Feed(FingerEvent{9, {900, 300}});
    EXPECT_TRUE(left.IsPressed() && gas.IsPressed());

    Feed(FingerEvent{7, {100, 100}, false});
    EXPECT_FALSE(left.IsPressed());
    EXPECT_TRUE(gas.IsPressed());

    Feed(FocusLostEvent{});
    EXPECT_FALSE(gas.IsPressed());
    // Lifting finger 7 over its button is a click; losing the focus releases the other without
    // one.
    EXPECT_THAT(clicked, ElementsAre("Left"));
}

TEST_F(Pointers, AButtonMayBeDestroyedWhileItIsHeld) {
    Button& button = AddButton(screen, "Doomed", {200, 200});
    // Lies beneath the doomed button and is under the pointer at the release, but must not be
    // clicked, as the press did not begin on it.
    AddButton(screen, "Under", {200, 200}).Object().SetSiblingIndex(0);
    MoveMouse({200, 200});
    SetMouseDown(true);
    button.Object().Destroy();
    RunFrames();
    SetMouseDown(false);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Pointers, AListScrollsByWheelAndDragAndOnlyWhatIsInViewIsClicked) {
    auto& view = AddCatching<ScrollView>(screen, "View", {200, 300}, {100, 100});
    view.content = AddRect(view.Object(), "Content");
    view.content->SetAnchor(Anchor::Top);
    view.content->fitHeight = true;
    view.content->Object().Add<LineLayout>();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        AddButton(view.content->Object(), name);
    }
    RunFrames();
    // The view shows 250 to 350. Button D lies at 190 to 230, below its edge, so this click must
    // reach nothing.
    ClickAt({200, 210});
    // Three pixels are too few for a drag, so this still clicks A.
    DragMouse({200, 330}, {200, 333});
    EXPECT_THAT(clicked, ElementsAre("A"));

    DragMouse({200, 275}, {200, 305});
    EXPECT_GE(view.Offset(), 30);
    Feed(ScrollEvent{{0, -50}});
    // Five buttons of 40 make 200, of which 100 are in view, so the offset stops at 100. E then
    // lies at 250 to 290, under the next click.
    EXPECT_EQ(view.Offset(), 100);
    ClickAt({200, 260});
    EXPECT_THAT(clicked, ElementsAre("A", "E"));

    view.followsEnd = true;
    AddButton(view.content->Object(), "F");
    RunFrames(2);
    // The sixth button makes 240, so the end has moved to 140 and the view has gone along.
    EXPECT_EQ(view.Offset(), 140);
}

}  // namespace
}  // namespace driftline
