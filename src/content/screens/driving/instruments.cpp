/*
 * Builds the cluster of driving instruments: a rev counter with speed, gear and nitrous inside it,
 * a strip of warning lamps above and the marks for recording and replay. Controls that change
 * while driving are stored in the HUD manager's fields. The needle is a small scene of its own,
 * drawn by its own camera into a shared texture that the dial shows as a picture. Scale and needle
 * are worked out from the same constants, so they stay in step.
 */
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/screens/driving/parts.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "vehicle/settings.h"
#include "vehicle_control/hud/dash.h"
#include "vehicle_control/hud/ui_manager.h"

namespace driftline {
namespace {

// Half the dial's width in canvas units. The needle's mesh uses a radius of 1 instead and is
// scaled by its picture.
constexpr float radius = 118.0f;
constexpr float sweep = 270.0f;
constexpr float zeroDegrees = -sweep / 2.0f;  ///< Clockwise from the top.
constexpr int thousands = 8;
constexpr int redFrom = 7;
constexpr int ticksPerThousand = 2;
constexpr int needlePixels = 512;
constexpr Vec2 stripSize{212.0f, 34.0f};

/// The thumbs take the corners of a touch screen, so there the instruments sit small beside the pedals.
class InstrumentPlace : public Component {
    void OnFrame() override {
        // Read anew in each frame, so switching the touch controls on or off moves the instruments
        // without rebuilding them.
        const bool touch = VKTA_Settings::Instance().mobileControllerEnabled;
        At(Object(), touch ? Spot{Anchor::BottomRight, {340.0f, 14.0f}}
                           : Spot{Anchor::BottomRight, {32.0f, screenMargin}});
        Object().SetLocalScale(Vec3::one * (touch ? 0.74f : 1.0f));
    }
};

// Maps 0 to -135 degrees, 4 to 0 at the top and 8 to 135. The red zone, from 7, starts at -135 +
// 270 * 7 / 8 = 101.25.
float DegreesAt(float thousandsOfRpm) {
    return zeroDegrees + sweep * thousandsOfRpm / thousands;
}

// Sine gives x and cosine gives y because the angle runs clockwise from the top: 90 degrees lands
// on the right, at (distance, 0).
Vec2 OnDial(float degrees, float distance) {
    return Vec2{std::sin(degrees * degreesToRadians), std::cos(degrees * degreesToRadians)} * distance;
}

// The needle's camera and the dial both ask for the texture by this name and so share one. That is
// all that links the two.
TexturePtr NeedlePicture() {
    return Assets::Shared<Texture>("Rev needle", [] { return Texture::Target(needlePixels, needlePixels); });
}

/// A blade in the dial's outer band, with a glow that trails it. The dial's radius is 1.
MeshPtr NeedleMesh() {
    constexpr float inner = 0.55f;
    constexpr float outer = 0.95f;
    constexpr int trailSteps = 26;
    const auto corner = [](float degrees, float distance) {
        const Vec2 point = OnDial(degrees, distance);
        return Vec3{point.x, point.y, 0.0f};
    };
    MeshBuilder needle;
    // The trail is made of 26 slices of one degree, running back from the blade. Their opacity
    // falls with the square of the distance: 0.6 at the blade, 0.15 at step 13 and almost nothing
    // at the last.
    for (int step = 0; step < trailSteps; ++step) {
        const float lead = -static_cast<float>(step);
        const Color glow = palette::accent.WithAlpha(0.6f * Square(1.0f + lead / trailSteps));
        needle.Quad(corner(lead - 1.0f, inner), corner(lead - 1.0f, outer), corner(lead, outer),
                    corner(lead, inner), glow);
    }
    return needle
        .Add(shapes::Card({0.04f, outer - inner}), palette::accent, {0.0f, (inner + outer) / 2.0f, -0.01f})
        .Share();
}

void BuildRevNeedle(SceneObject& root) {
    root.SetLayer(Layers::Named("Dial"));
    auto& camera = root.AddChild("Camera", Vec3::back).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.farClip = 2.0f;
    // Limits the camera to the root's layer, so that the rest of the scene stays out of the
    // picture. The clear background lets the dial show through around the needle.
    camera.cullingMask = LayerMask::Of({root.Layer()});
    camera.backdrop = Backdrop::Color;
    camera.backgroundColor = Color::clear;
    camera.target = NeedlePicture();

    // Dial degrees run clockwise but a turn about z runs the other way, hence the minus. The
    // needle rests at 135, pointing to the zero mark at the lower left.
    SceneObject& needle = root.AddChild("Needle", {}, Quat::Euler(0.0f, 0.0f, -zeroDegrees));
    AddMesh(needle, NeedleMesh(), TranslucentMaterial()).castsShadows = false;
    auto& dash = root.Add<VKTA_UI_Dash>();
    dash.needle = needle;
    // Degrees for one revolution per minute: 270 / 8000 = 0.03375. At 4000 that makes 135 degrees,
    // which brings the needle from zero to the top.
    dash.needleRotationMultiplier = sweep / (thousands * 1000.0f);
}

// The fill takes a start and a length, not an end. The white arc runs from -135 for 236.25 degrees
// and the red one from 101.25 for the remaining 33.75.
void AddArc(SceneObject& dial, float from, float to, Color color) {
    Image& arc = Stretched(Plate(dial, "Arc", {}, color, radius), {5.0f, 5.0f});
    arc.bandWidth = 3.5f;
    arc.fill = ImageFill::Clockwise;
    arc.fillStart = DegreesAt(from);
    arc.fillSweep = DegreesAt(to) - arc.fillStart;
}

void AddScale(SceneObject& dial) {
    AddArc(dial, 0, redFrom, palette::text);
    AddArc(dial, redFrom, thousands, palette::red);
    // The end is included, so there are 17 ticks for 8 thousands. Even ticks are long and
    // numbered: tick 14 is a red 7, while tick 13, at 6.5, is short and still in the text colour.
    for (int tick = 0; tick <= thousands * ticksPerThousand; ++tick) {
        const float value = static_cast<float>(tick) / ticksPerThousand;
        const float degrees = DegreesAt(value);
        const bool isNumbered = tick % ticksPerThousand == 0;
        const Color color = value >= redFrom ? palette::red : palette::text;
        const Vec2 size = isNumbered ? Vec2{3.0f, 14.0f} : Vec2{2.0f, 9.0f};
        // Subtracting half the tick's length lines up the outer ends of long and short ticks at
        // radius - 5, where the arc's edge is too.
        At(Plate(dial, "Tick", size, color, 1.0f),
           {Anchor::Centre, OnDial(degrees, radius - 5.0f - size.y / 2.0f)})
            .Object()
            .SetLocalRotation(Quat::Euler(0.0f, 0.0f, -degrees));
        if (isNumbered) {
            At(Readout(dial, "Number", std::to_string(tick / ticksPerThousand), 19.0f, color),
               {Anchor::Centre, OnDial(degrees, radius - 33.0f)});
        }
    }
}

// The box has a fixed width and centred text, so figures stay in the middle as their number of
// digits changes.
Label& AddFigures(SceneObject& parent, std::string_view name, std::string_view text, float fontSize,
                  float height, Color color = palette::text) {
    Label& label = Aligned(Readout(parent, name, text, fontSize, color), Anchor::Centre);
    return At(label, {Anchor::Centre, {0.0f, height}, {radius, fontSize * 1.2f}});
}

void AddReadings(SceneObject& dial, VKTA_UIManager& hud) {
    hud.RPMText = AddFigures(dial, "RPM", "0", 15.0f, 42.0f, palette::textMuted);
    hud.speedText = AddFigures(dial, "Speed", "0", 56.0f, 6.0f);
    AddFigures(dial, "Unit", "KM/H", 13.0f, -28.0f, palette::textMuted);

    Image& chip =
        At(Plate(dial, "GearChip", {44.0f, 34.0f}, palette::accent, 7.0f), {Anchor::Centre, {0, -60}});
    chip.slant = 0.2f;
    hud.gearText = AddFigures(chip.Object(), "Gear", "1", 28.0f, 0.0f);

    hud.NOS = FillBar(dial, "Nitrous", {Anchor::Centre, {9.0f, -93.0f}, {62.0f, 8.0f}}, palette::cyan);
    At(IconImage(dial, "NitrousIcon", Icon::Nitro, 18.0f, palette::cyan), {Anchor::Centre, {-34.0f, -93.0f}});
}

/// The HUD shows a lit lamp untinted, so its colour has to be in the picture.
Image& AddLamp(SceneObject& strip, std::string_view name, Icon icon, Color color) {
    // The picture is shared by lamp name, so two lamps of different colours need different names.
    const TexturePtr picture = Assets::Shared<Texture>(std::string(name), [&] {
        // A copy, so the shared icon keeps its own colours. Just the alpha of each pixel is kept,
        // which preserves the shape and its soft edges.
        Texture tinted = *IconTexture(icon, 64);
        for (Pixel& pixel : tinted.pixels) {
            pixel = Pixel::From(color.WithAlpha(pixel.ToColor().a));
        }
        return tinted;
    });
    Image& lamp = Picture(strip, name, picture, {24.0f, 24.0f});
    lamp.color = VKTA_UIManager::darkIcon;
    return lamp;
}

// Lamps line up in the order of creation, which puts the turn arrows at the two ends. Six of 24
// with five gaps of 8 take 184 of the strip's 212, so another lamp would need a wider strip.
void AddLamps(SceneObject& cluster, VKTA_UIManager& hud) {
    const Color stripColor = palette::panelLight.WithAlpha(0.85f);
    SceneObject& strip =
        At(Plate(cluster, "Lamps", stripSize, stripColor, stripSize.y), Anchor::Top).Object();
    MakeLine(strip, UiAxis::Horizontal, 8.0f).alignment = Anchor::Centre;
    hud.left = AddLamp(strip, "LeftLamp", Icon::ArrowLeft, palette::green);
    hud.headlights = AddLamp(strip, "HeadlightsLamp", Icon::Headlights, palette::cyan);
    hud.ABS = AddLamp(strip, "ABSLamp", Icon::Abs, palette::yellow);
    hud.ESP = AddLamp(strip, "ESPLamp", Icon::Skid, palette::yellow);
    hud.hazard = AddLamp(strip, "HazardLamp", Icon::Hazard, palette::red);
    hud.right = AddLamp(strip, "RightLamp", Icon::ArrowRight, palette::green);
}

// Badge gives back its label, so the parent is what gets named and hidden. Both marks use the same
// spot, and showing the two at once would overlap them.
SceneObject& AddRecorderMark(SceneObject& cluster, std::string_view name, Icon icon, std::string_view text,
                             Color color) {
    const Label& label =
        Badge(cluster, std::string(name) + "Text", icon, text, color, {Anchor::Top, {0.0f, -60.0f}});
    return Hidden(Named(*label.Object().Parent(), name));
}

}  // namespace

Template RevNeedleTemplate() {
    return {"VKTA_Dash", BuildRevNeedle};
}

void AddInstruments(SceneObject& canvas, VKTA_UIManager& hud) {
    const Vec2 dialSize = Vec2::one * 2.0f * radius;
    hud.dashboard = Page(canvas, "Dashboard");
    // The extra 42 above the dial holds the lamp strip, 34 high, and a gap of 8. The empty offset
    // doesn't matter, as InstrumentPlace sets the position in each frame.
    SceneObject& cluster =
        Area(*hud.dashboard, "Instruments", {Anchor::BottomRight, {}, dialSize + Vec2{0.0f, 42.0f}});
    cluster.Add<InstrumentPlace>();

    SceneObject& dial =
        At(Plate(cluster, "Dial", dialSize, palette::ink.WithAlpha(0.74f), radius), Anchor::Bottom).Object();
    hud.dashRender = RawPicture(dial, "Needle", NeedlePicture(), dialSize);
    AddScale(dial);
    AddReadings(dial, hud);
    AddLamps(cluster, hud);
    hud.recording = AddRecorderMark(cluster, "Recording", Icon::Record, "REC", palette::red);
    hud.replaying = AddRecorderMark(cluster, "Replaying", Icon::Play, "REPLAY", palette::green);
}

}  // namespace driftline
