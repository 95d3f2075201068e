/*
 * Draws the game's icons from short text descriptions instead of image files. The table pairs an
 * Icon with a string of drawing commands, and IconTexture finds the row, has Sketch draw it at the
 * wanted size and shares the result under a name made from icon and size. Because the shapes are
 * described by coordinates and not by pixels, one row serves for whatever size is asked. A new
 * icon needs a new row, which the assertion below the table checks by count.
 */
#include "content/kit/icons.h"

#include <fmt/core.h>

#include "content/kit/sketch.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

// The strokes are commands parted by semicolons, on a grid of 24 by 24 with y growing downwards. A
// box takes x, y, width, height and corner radius: the bars of Pause run from 5.5 to 10.1 and from
// 13.9 to 18.5, evenly about the middle at 12. A disc or ring takes a centre and a radius. An arc
// adds two angles in degrees, clockwise from straight up, so Power's 38 to 322 leaves its gap at
// the top and Volume's 52 to 128 opens to the right. They may pass 360 or be negative.
struct IconSketch {
    // The key that IconTexture searches by. The search stops at the first match, so an icon should
    // stand in one row only; a second would not be reached.
    Icon icon;
    std::string_view strokes;
};

// The order of the commands matters. A cut takes away from what is already drawn and applies to
// its own shape alone, so Moon cuts its crescent first and then puts a small disc into the gap.
// Brake cuts an arc with a pen of 7 and redraws it with one of 4.6, which leaves a gap of 1.2 on
// both sides. A pen width holds until the next pen command. Shapes may leave the grid: Person's
// body reaches down to 27.5 and is cut flat at 21, which keeps just its upper corners round.
constexpr IconSketch sketches[] = {
    {Icon::Play, "poly 7.5 4.5 19.5 12 7.5 19.5"},
    {Icon::Pause, "box 5.5 4 4.6 16 1.4; box 13.9 4 4.6 16 1.4"},
    {Icon::Restart, "pen 2.5; arc 12 12.5 7.5 95 395; poly 20 3.8 20 9.6 14.2 9.6"},
    {Icon::Home,
     "poly 12 3 21.5 11.5 18.7 11.5 18.7 20.3 5.3 20.3 5.3 11.5 2.5 11.5; cut box 9.8 14 4.4 9 1.2"},
    {Icon::Settings,
     "disc 12 12 7.4; pen 4; line 12 4 12 20; line 5.1 8 18.9 16; line 5.1 16 18.9 8; cut disc 12 12 3.3"},
    {Icon::Close, "pen 2.8; line 6 6 18 18; line 18 6 6 18"},
    {Icon::Check, "pen 3; line 4.5 12.5 9.5 17.5 19.5 6.5"},
    {Icon::Plus, "pen 3; line 12 5 12 19; line 5 12 19 12"},
    {Icon::Minus, "pen 3; line 5 12 19 12"},
    {Icon::Info, "disc 12 12 10; cut disc 12 7.3 1.5; pen 2.5; cut line 12 11.5 12 17"},
    {Icon::Warning, "poly 12 3 22 20.3 2 20.3; cut line 12 9.3 12 13.8; cut disc 12 17.3 1.3"},
    {Icon::Lock,
     "frame 8 3.5 8 12 4; box 4.5 10 15 11.5 2.2; cut disc 12 14.7 1.7; pen 1.6; cut line 12 15 12 18"},
    {Icon::Power, "pen 2.5; arc 12 13 7.8 38 322; line 12 3 12 12"},
    {Icon::Exit, "line 12 4 4.5 4 4.5 20 12 20; line 10 12 20.5 12; line 16.5 8 20.5 12 16.5 16"},
    {Icon::Trash,
     "line 4.5 6 19.5 6; box 9 2.5 6 3.5 1; poly 6 9.2 18 9.2 17 21 7 21; pen 1.5; cut line 10 12 10 18; "
     "cut line 14 12 14 18"},
    {Icon::ChevronLeft, "pen 3.2; line 15 4.5 7.5 12 15 19.5"},
    {Icon::ChevronRight, "pen 3.2; line 9 4.5 16.5 12 9 19.5"},
    {Icon::ChevronUp, "pen 3.2; line 4.5 15 12 7.5 19.5 15"},
    {Icon::ChevronDown, "pen 3.2; line 4.5 9 12 16.5 19.5 9"},
    {Icon::ArrowLeft, "poly 2.5 12 11 4.5 11 9.2 21 9.2 21 14.8 11 14.8 11 19.5"},
    {Icon::ArrowRight, "poly 21.5 12 13 4.5 13 9.2 3 9.2 3 14.8 13 14.8 13 19.5"},
    {Icon::ArrowUp, "poly 12 2.5 19.5 11 14.8 11 14.8 21 9.2 21 9.2 11 4.5 11"},
    {Icon::ArrowDown, "poly 12 21.5 19.5 13 14.8 13 14.8 3 9.2 3 9.2 13 4.5 13"},
    {Icon::Volume,
     "poly 3 9.5 7 9.5 12 5 12 19 7 14.5 3 14.5; pen 2; arc 12 12 4.6 52 128; arc 12 12 9 48 132"},
    {Icon::Music,
     "disc 6.5 18 3.2; disc 16.5 16 3.2; pen 2; line 8.7 18 8.7 6; line 18.7 16 18.7 4; "
     "poly 8.2 5.5 19.2 3.2 19.2 6.2 8.2 8.5"},
    {Icon::Keyboard,
     "box 1.5 5.5 21 13 2.4; cut box 4.5 8.3 2.4 2.4 0.5; cut box 8.7 8.3 2.4 2.4 0.5; "
     "cut box 12.9 8.3 2.4 2.4 0.5; cut box 17.1 8.3 2.4 2.4 0.5; cut box 7 13.4 10 2.2 0.6"},
    {Icon::Sliders,
     "pen 2; line 3.5 6 20.5 6; line 3.5 12 20.5 12; line 3.5 18 20.5 18; disc 15 6 2.7; disc 8 12 2.7; "
     "disc 14 18 2.7"},
    {Icon::Search, "pen 2.5; ring 10.3 10.3 6.3; pen 3; line 15.5 15.5 20.3 20.3"},
    {Icon::Video, "pen 2; frame 3 4 18 13 2; line 8 20.8 16 20.8; poly 10.3 8 14.7 10.5 10.3 13"},
    {Icon::Coin, "disc 12 12 10.5; pen 1.1; cut ring 12 12 7.9; cut poly 12 7.6 15.2 12 12 16.4 8.8 12"},
    {Icon::Star, "poly 12 2.8 14.7 9 21.3 9.6 16.3 14 17.8 20.5 12 17.1 6.2 20.5 7.7 14 2.7 9.6 9.3 9"},
    {Icon::Trophy,
     "disc 12 9 5.8; box 6.2 2.8 11.6 6.5 1; pen 1.8; arc 6.3 8 3.2 170 360; arc 17.7 8 3.2 0 190; "
     "box 10.7 13 2.6 6 0; box 7 18.5 10 3 1"},
    {Icon::Flag,
     "line 4.5 3.5 4.5 21; box 5 3 16 12 1; cut box 6.4 4.4 4.4 3.1 0; cut box 15.2 4.4 4.4 3.1 0; "
     "cut box 10.8 7.5 4.4 3 0; cut box 6.4 10.5 4.4 3.1 0; cut box 15.2 10.5 4.4 3.1 0"},
    {Icon::Clock, "ring 12 13.3 8; line 12 9 12 13.3 15 15; line 9.5 2.3 14.5 2.3"},
    {Icon::Globe,
     "pen 1.8; ring 12 12 9.3; arc 20.5 12 12.5 223 317; arc 3.5 12 12.5 43 137; line 3.5 9 20.5 9; "
     "line 3.5 15 20.5 15"},
    {Icon::Person, "disc 12 7.3 4.3; box 4 13.5 16 14 6; cut box 0 21 24 8 0"},
    {Icon::People,
     "disc 16.8 8.3 3.2; box 11 13.3 12 12 4.5; cut box 0 12 17.3 16 6; disc 8.7 7.7 3.8; "
     "box 1.5 13.3 14.4 13 5.2; cut box 0 20 24 8 0"},
    {Icon::Chat,
     "box 2.5 3.5 19 14 4; poly 6.5 16 12 16 6.5 21; cut disc 7.7 10.5 1.3; cut disc 12 10.5 1.3; "
     "cut disc 16.3 10.5 1.3"},
    {Icon::Send, "poly 3.5 4 21.5 12 3.5 20 6 12; pen 1.5; cut line 4 12 12.5 12"},
    {Icon::City,
     "box 2 11 5.5 10.5 0.6; box 8.5 2.5 8 19 0.6; box 17.5 8 4.5 13.5 0.6; pen 1.5; "
     "cut line 11 6.2 14 6.2; cut line 11 10 14 10; cut line 11 13.8 14 13.8"},
    {Icon::Moon, "disc 11.5 12.5 9; cut disc 16.5 8 7.5; disc 18 6.5 1.4"},
    {Icon::Harbour,
     "pen 2; ring 12 4.8 2.2; line 12 7.3 12 21; line 8.3 10.3 15.7 10.3; arc 12 12.8 8.3 100 260; "
     "line 2.5 16 3.8 13.7 6.3 15; line 21.5 16 20.2 13.7 17.7 15"},
    {Icon::Car,
     "poly 6.5 5 17.5 5 20 11 4 11; cut poly 8 7.2 16 7.2 17.2 10.3 6.8 10.3; box 2 10.5 20 7.5 2.2; "
     "box 3.3 16 4 4.5 1.2; box 16.7 16 4 4.5 1.2; cut box 4.3 13 4 2 1; cut box 15.7 13 4 2 1"},
    {Icon::Bike,
     "pen 2; ring 5 15.8 3.4; ring 19 15.8 3.4; line 19 15.8 15.8 6 13 6; "
     "poly 3 9 9 10 12 8.7 16.3 9.3 13 15.5 9.5 15.5 8 11.8"},
    {Icon::Wrench,
     "disc 16 8 5.8; pen 4.4; line 14 10 5 19; pen 4; cut line 16.5 7.5 22 2; cut disc 5.2 18.8 0.9"},
    {Icon::Paint, "disc 12 14.5 7; poly 12 2.5 17.3 10.6 6.7 10.6; pen 1.5; cut arc 12 14.5 4.2 100 175"},
    {Icon::Wheel,
     "pen 3; ring 12 12 9; disc 12 12 2.6; pen 1.9; line 12 4 12 12 19.6 9.5; "
     "line 16.7 18.5 12 12 7.3 18.5; line 4.4 9.5 12 12"},
    {Icon::Engine,
     "poly 5.5 8.5 15 8.5 17 11 18.5 11 18.5 18.5 10 18.5 8 16 5.5 16; pen 1.9; line 7.5 5 13.5 5; "
     "line 10.5 5 10.5 8; line 2 9.5 2 15.5; line 2 12.5 5 12.5; line 18 14.5 21 14.5; "
     "box 20.3 10.5 2.7 8 1"},
    {Icon::Brake,
     "disc 11.5 12.5 8.7; cut disc 11.5 12.5 2.3; cut disc 6.2 12.5 0.9; cut disc 7.8 8.8 0.9; "
     "cut disc 7.8 16.2 0.9; cut disc 11.5 17.8 0.9; cut disc 15.2 16.2 0.9; pen 7; "
     "cut arc 11.5 12.5 8.6 15 75; pen 4.6; arc 11.5 12.5 8.6 15 75"},
    {Icon::Spoiler,
     "box 2 7.5 20 3.2 1; box 1.3 5 2.2 8 1; box 20.5 5 2.2 8 1; line 8 10 8 17; line 16 10 16 17; "
     "line 4.5 18 19.5 18"},
    {Icon::Siren,
     "box 6.5 8 11 16 5.5; cut box 0 17.3 24 8 0; box 4 18.5 16 3 1; pen 1.9; line 12 2.3 12 4.8; "
     "line 4.3 5.3 6 7; line 19.7 5.3 18 7; line 1.8 12 3.8 12; line 20.2 12 22.2 12"},
    {Icon::Neon,
     "poly 7.5 3.5 16.5 3.5 18.5 8 5.5 8; box 3 7.5 18 5.5 2; pen 1.9; line 6.5 16.3 4 20; "
     "line 10.2 16.3 9.4 20.5; line 13.8 16.3 14.6 20.5; line 17.5 16.3 20 20"},
    {Icon::Decal,
     "box 3 3 18 18 4; cut poly 22 14 22 22 14 22; pen 1.3; cut line 13.5 21 13.5 13.5 21 13.5; pen 2; "
     "cut line 6.5 12 12 6.5"},
    {Icon::Suspension,
     "pen 2; line 12 2 12 5; line 12 19 12 22; line 7 5 17 5; line 7 19 17 19; pen 1.8; "
     "line 17 5 7 8.5 17 12 7 15.5 17 19"},
    {Icon::Gauge, "arc 12 13.5 9.2 -120 120; disc 12 13.5 2.4; line 12 13.5 16.2 8.8"},
    {Icon::SteeringWheel,
     "pen 2.6; ring 12 12 10; disc 12 12.3 3.5; "
     "poly 2.7 10.6 12 9.6 21.3 10.6 21.3 12.2 12 14.4 2.7 12.2; line 12 14 12 21.5; cut disc 12 12.2 1.2"},
    {Icon::Throttle, "box 6.5 2 11 20 2.8; pen 1.4; cut line 9.7 6 9.7 18; cut line 14.3 6 14.3 18"},
    {Icon::BrakePedal,
     "box 10.3 2.5 3.4 7 0.8; box 3 8 18 12.5 2.8; pen 1.4; cut line 7 11.7 17 11.7; "
     "cut line 7 16.7 17 16.7"},
    {Icon::Handbrake,
     "pen 1.9; ring 12 12 7.2; arc 12 12 10.8 55 125; arc 12 12 10.8 235 305; pen 1.7; "
     "line 10.2 15.8 10.2 8.4 12.4 8.4; arc 12.4 10.6 2.2 0 180; line 10.2 12.8 12.4 12.8"},
    {Icon::Nitro, "poly 14 2.3 5 13.5 11 13.5 10 21.7 19 10.3 13 10.3"},
    {Icon::Headlights,
     "disc 14 12 7.5; cut box 0 0 12 24 0; pen 2; line 2.5 8.3 9 6.5; line 2.5 13.3 9 11.5; "
     "line 2.5 18.3 9 16.5"},
    {Icon::Hazard, "pen 2; loop 12 3 22 20.3 2 20.3; pen 1.6; loop 12 10.5 15.6 16.7 8.4 16.7"},
    {Icon::Abs,
     "pen 1.6; arc 12 12 10.3 -52 52; arc 12 12 10.3 128 232; pen 1.5; line 2.3 15.3 4.9 8.7 7.5 15.3; "
     "line 3.4 13.4 6.4 13.4; line 12.3 8.7 10.1 8.7 10.1 15.3 12.6 15.3; line 10.1 11.8 12.5 11.8; "
     "arc 12.3 10.25 1.55 0 180; arc 12.6 13.55 1.75 0 180; arc 19 10.35 1.7 180 430; "
     "arc 19 13.7 1.7 0 250"},
    {Icon::Skid,
     "poly 8 2.8 16 2.8 17.5 7 6.5 7; box 4.5 6.5 15 5.3 1.7; cut poly 9.2 4.7 14.8 4.7 15.2 6 8.8 6; "
     "pen 1.9; line 8.5 14 6 16.3 9 19 6 21.7; line 17.5 14 15 16.3 18 19 15 21.7"},
    {Icon::Camera, "box 2 6.5 14 11 2.5; poly 17.5 10.7 21.7 7.7 21.7 16.3 17.5 13.3"},
    {Icon::Record, "pen 2; ring 12 12 9; disc 12 12 5.3"},
    {Icon::Joystick, "disc 12 6.5 4; line 12 9 12 17; box 3.5 16 17 5.3 2"},
    {Icon::Tilt,
     "pen 2; loop 4 11.3 17.3 6 20 12.7 6.7 18; pen 1.6; arc 12 12 10.6 -55 -5; arc 12 12 10.6 125 175"},
    {Icon::Touch,
     "pen 3.4; line 10.5 8 10.5 16; poly 10.5 12.5 19 14 18 21.3 10.3 21.3 5.3 15.5 6.5 14.7 9.5 17; "
     "pen 1.6; arc 10.5 7.7 4.8 -100 100"},
    {Icon::Door,
     "pen 2; loop 3.5 12 11 4 20.5 4 20.5 20 3.5 20; box 3.5 11.3 17 9 0; pen 1.6; "
     "cut line 14.3 14.8 17.7 14.8"},
    {Icon::Cone,
     "poly 10.7 3 13.3 3 18 19 6 19; box 2.5 18.5 19 3 1; cut box 0 8 24 1.9 0; cut box 0 13 24 1.9 0"},
    {Icon::Eye, "pen 2; arc 12 17 11.2 -63 63; arc 12 7 11.2 117 243; disc 12 12 3.4"},
    {Icon::Walk,
     "disc 13.3 3.8 2.3; pen 3.2; line 12.3 8.5 11.3 13.5; pen 2.2; "
     "line 6.8 12.5 7.7 9.5 12.3 8 14.7 11 18 12.2; line 11.3 13.5 14.5 16.8 15 21.7; "
     "line 11.3 13.5 10.2 17.5 7.3 21.5"},
    {Icon::Jump, "pen 2.8; line 6 9.5 12 3.5 18 9.5; line 6 15.5 12 9.5 18 15.5; line 5 20.5 19 20.5"},
    {Icon::Crosshair,
     "pen 2; ring 12 12 7.3; line 12 1.8 12 7; line 12 17 12 22.2; line 1.8 12 7 12; line 17 12 22.2 12; "
     "disc 12 12 1.5"},
    {Icon::Heart, "disc 7.7 9 5.3; disc 16.3 9 5.3; poly 4.2 12.3 12 8 19.8 12.3 12 20.5"},
    {Icon::Shield, "poly 12 2.5 20 5.5 20 11.5 18.7 15.7 16 19 12 21.5 8 19 5.3 15.7 4 11.5 4 5.5"},
    {Icon::Bullets,
     "box 3 3.5 4.6 17 2.3; box 9.7 3.5 4.6 17 2.3; box 16.4 3.5 4.6 17 2.3; box 3 15 4.6 6 0.5; "
     "box 9.7 15 4.6 6 0.5; box 16.4 15 4.6 6 0.5; cut box 0 9 24 1.1 0"},
    {Icon::Skull,
     "disc 12 10.5 8.5; box 7 15 10 6.5 1.6; cut disc 8.5 11.3 2.3; cut disc 15.5 11.3 2.3; pen 1.1; "
     "cut line 10.3 18.7 10.3 22; cut line 13.7 18.7 13.7 22"},
    {Icon::Pin, "disc 12 9.3 7.2; poly 6.5 13.2 17.5 13.2 12 21.5; cut disc 12 9.3 2.8"},
};

// Stops the build when an icon is added without a sketch, or a sketch without an icon. One value
// of Icon is meant to have none, hence the minus one, and IconTexture answers it with null. The
// check counts rows and does not compare them, so a row that repeats an icon would hide one that
// is left out; take care of this when copying a row.
static_assert(Count(sketches) == iconCount - 1);

}  // namespace

// Gives the texture of an icon at a size in pixels, or null for an icon without a sketch, so a
// caller that may pass such a value has to check the result. Each size is drawn afresh from the
// strokes and not scaled from another, which keeps the edges sharp but makes a separate texture
// for each size in use.
TexturePtr IconTexture(Icon icon, int pixels) {
    // The projection compares the icon field of each row. A search of a plain array returns a
    // pointer, and a miss is the pointer past its end, which must not be followed.
    const auto* sketch = std::ranges::find(sketches, icon, &IconSketch::icon);
    if (sketch == std::end(sketches)) {
        return nullptr;
    }
    // The name is the key for sharing, so it has to hold everything that changes the picture. Icon
    // value 3 at 64 pixels becomes "Icon 3 at 64", and at 32 pixels it is another entry. If a
    // further choice such as a colour were added to the drawing, it would have to go into the name
    // too, or two looks would share one texture. The lambda may keep the pointer to the row
    // because the table lasts for the whole run.
    return Assets::Shared<Texture>(fmt::format("Icon {} at {}", static_cast<int>(icon), pixels),
                                   [sketch, pixels] { return Sketch(sketch->strokes, pixels); });
}

}  // namespace driftline
