/*
 * Works the widgets as a player would, by pointer, keys, text and gamepad, on a menu page that is
 * built anew for each test. Handlers made by `Note` append a word to one shared list, so a test
 * can check which notices came, in which order and how often. A notice too many fails a test just
 * as a missing one does. The later tests cover what surrounds the widgets: a HUD that must leave
 * the keys alone, the pause menu and the icons.
 */
#include "content/kit/widgets.h"

#include <gmock/gmock.h>

#include "engine/audio/listener.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "support/ui_test.h"

namespace driftline {
namespace {

using testing::ElementsAre;

class Widgets : public UiTest {
protected:
    auto Note(std::string what) {
        return Bind(*this, [this, what] { notes.push_back(what); });
    }

    // The order of these members matters, as the menu is built inside the screen.
    SceneObject& screen = ScreenCanvas("Screen");
    SceneObject& menu = Panel(MenuPage(screen, "Page"), "Menu", {Anchor::Centre, {}, {500, 0}});
    std::vector<std::string> notes;
};

TEST_F(Widgets, ASliderFollowsThePointerWithinItsRangeAndNotifiesOnlyOfChanges) {
    Slider& slider =
        SliderRow(menu, "Gears", {.min = 2, .max = 8, .value = 2, .wholeNumbers = true}, Note("set"));
    // A click lands on the middle of the control, and halfway from 2 to 8 is 5.
    Click("Gears");
    EXPECT_EQ(slider.Value(), 5);
    DragMouse(RectOf(slider).ScreenCentre(), {1279, 0});
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_GT(slider.handle->ScreenCentre().x, RectOf(slider).ScreenCentre().x + 80);
    // 99 is cut to 8, which the slider already holds, so no notice follows. The silent 3 gives
    // none either, and the NaN is ignored. Only the click to 5 and the drag to 8 are noted.
    slider.SetValue(99);
    slider.SetValueWithoutNotify(3);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(Count(notes), 2);
}

TEST_F(Widgets, AToggleFlipsOnATapUnlessItsHandlerDecides) {
    Toggle& shadows = SwitchRow(menu, "Shadows", false, Note("shadows"));
    Toggle& choice = ChoiceButton(menu, "High", false, Note("high"));
    // With this off, a tap still reaches `onClick`, but the state stays as it is and "high" is
    // never noted.
    choice.flipsOnClick = false;
    choice.onClick.Subscribe(Note("tapped"));
    Click("Shadows");
    Click("High");
    EXPECT_TRUE(shadows.IsOn() && shadows.onMark->IsActive());
    EXPECT_FALSE(choice.IsOn());
    shadows.SetOnWithoutNotify(false);
    EXPECT_THAT(notes, ElementsAre("shadows", "tapped"));
}

TEST_F(Widgets, ADropdownOpensOnScreenOverEverythingAndClosesInEveryWay) {
    Dropdown& dropdown = DropdownRow(menu, "Quality", {"Low", "Medium", "High", "Best"}, Note("chosen"));
    BackButton(menu, Note("back"));
    // At the bottom edge there is little room below the dropdown, yet its choices must still be
    // clickable.
    At(menu, Anchor::Bottom);
    RunFrames();
    // The spot is noted while the list is closed, so that the later click goes to that place
    // whatever lies over it.
    const Vec2 backCentre = FindControl("Back")->centre;
    Click("Quality");
    EXPECT_THAT(ClickableControlNames(), testing::IsSupersetOf({"Low", "Medium", "High", "Best"}));
    Click("High");
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(TextOf(dropdown.Object()), "High");

    Click("Quality");
    // A click outside the list only closes it: "back" must not be noted, although the button lies
    // at this very spot. The same holds for Escape below.
    ClickAt(backCentre);
    EXPECT_FALSE(dropdown.IsOpen());
    Click("Quality");
    Tap(Key::Escape);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(notes, ElementsAre("chosen"));
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndKeepsItsKeysFromTheGame) {
    InputField& field = TextField(menu, "Nickname", "Your name");
    BackButton(menu, Note("back"));
    field.characterLimit = 5;
    field.onSubmit.Subscribe(Note("submit"));
    field.onEndEdit.Subscribe(Note("end"));
    Click("Nickname");
    // The line break is dropped, and so is what exceeds five characters. The limit counts
    // characters, not bytes: these five take eight bytes in UTF-8.
    Type("Ça\nğrı!!");
    EXPECT_EQ(field.Text(), "Çağrı");
    // From the end: "Çağr", then left past the r, "Çar", then to the start, "ar". The w typed next
    // makes "war".
    for (const Key key : {Key::Backspace, Key::LeftArrow, Key::Backspace, Key::Home, Key::Delete}) {
        Tap(key);
    }
    Type("w");
    // A key event without text must change nothing in the field, and the game must not see W as
    // held.
    Feed(KeyEvent{Key::W});
    EXPECT_EQ(TextOf(field.Object()), "war");
    EXPECT_FALSE(Input().Keyboard().IsHeld(Key::W));

    Tap(Key::Enter);
    Click("Nickname");
    Tap(Key::Escape);
    Click("Nickname");
    ClickAt({5, 5});
    // Enter ends the edit first and submits after that; Escape and a click elsewhere only end it.
    EXPECT_THAT(notes, ElementsAre("end", "submit", "end", "end"));
    Click("Nickname");
    // Hiding a field while it is being edited must also end text entry, or the keyboard would stay
    // cut off from the game.
    menu.SetActive(false);
    EXPECT_FALSE(Input().IsTextEntryActive());
}

TEST_F(Widgets, ANumberFieldTakesOnlyWhatMakesANumber) {
    InputField& whole = FieldRow(menu, "Players", FieldContent::Integer);
    InputField& real = FieldRow(menu, "Torque", FieldContent::Decimal);
    for (const char* name : {"Players", "Torque"}) {
        Click(name);
        // The whole number drops the x, both points and the second minus. The decimal one keeps
        // its first point, so the same typing gives "-12.50".
        Type("-1x2.5.-0");
    }
    EXPECT_EQ(whole.Text(), "-1250");
    EXPECT_EQ(real.Text(), "-12.50");
}

TEST_F(Widgets, KeysAndGamepadWorkAMenuSkippingWhatIsSwitchedOff) {
    TextButton(menu, "Play", Note("play"));
    TextButton(menu, "Locked", Note("locked")).interactable = false;
    Slider& volume = SliderRow(menu, "Volume", {.value = 0.5f});
    Dropdown& quality = DropdownRow(menu, "Quality", {"Low", "High"});
    SceneObject& list = ScrollList(menu, "Rooms", {400, 80});
    for (const char* room : {"First", "Second", "Third"}) {
        TextButton(list, room, Note(room));
    }
    RunFrames();
    // The first Enter only selects "Play" and the second presses it. Down then skips "Locked" and
    // reaches the slider, Right adds 0.05, Tab moves on to the dropdown, and the rest opens it and
    // picks "High".
    for (const Key key : {Key::Enter, Key::Enter, Key::DownArrow, Key::RightArrow, Key::Tab, Key::Enter,
                          Key::DownArrow, Key::DownArrow, Key::Enter}) {
        Tap(key);
    }
    EXPECT_FLOAT_EQ(volume.Value(), 0.55f);
    EXPECT_EQ(quality.Value(), 1);
    for (int i = 0; i < 3; ++i) {
        Tap(GamepadButton::DpadDown);
    }
    Tap(GamepadButton::South);
    EXPECT_THAT(notes, ElementsAre("play", "Third"));
    // The list is only 80 high, so it must have scrolled to bring its third button within reach.
    EXPECT_TRUE(FindControl("Third")->reachable);
}

TEST_F(Widgets, AHudNeverTakesTheDrivingKeys) {
    menu.SetActive(false);
    RoundButton(screen, "Camera", Icon::Camera, 96, Note("camera"));
    Click("Camera");
    // In a menu two Enters would select and press a button. Here not even the button just clicked
    // may answer.
    for (const Key key : {Key::DownArrow, Key::Space, Key::Enter, Key::Enter}) {
        Tap(key);
    }
    Tap(GamepadButton::South);
    EXPECT_THAT(notes, ElementsAre("camera"));
}

TEST_F(Widgets, EscapePausesAndResumesAndThePanelLeadsToTheMainMenu) {
    Scenes::Register(0, "MainMenu", [] {});
    const PauseParts pause = AddPauseMenu(screen, DrivingKeys());
    Screen().cursorLocked = true;
    RunFrames();
    // Three presses leave the game paused, so that the panel is open for the click below.
    for (const bool paused : {true, false, true}) {
        Tap(Key::Escape);
        EXPECT_EQ(pause.root.IsActive(), paused);
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
        EXPECT_EQ(Screen().cursorLocked, !paused);
    }
    Click("MainMenu");
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    // Leaving from the pause must undo it, or the next scene would start with its time stopped and
    // its sound paused.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Listener().paused || Screen().cursorLocked);
}

TEST_F(Widgets, EveryIconHasAPictureOfItsOwn) {
    std::vector<std::vector<Pixel>> seen;
    for (int index = 1; index < iconCount; ++index) {
        const TexturePtr picture = IconTexture(static_cast<Icon>(index), 24);
        ASSERT_TRUE(picture) << index;
        const auto inked = std::ranges::count_if(picture->pixels, [](Pixel pixel) { return pixel.a > 127; });
        // Of 576 pixels, more than 20 and fewer than 400 must be mostly opaque, which rules out an
        // empty picture and a filled square.
        EXPECT_TRUE(inked > 20 && inked < 400) << index;
        EXPECT_EQ(std::ranges::count(seen, picture->pixels), 0) << index;
        seen.push_back(picture->pixels);
    }
}

}  // namespace
}  // namespace driftline
