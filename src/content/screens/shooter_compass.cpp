/*
 * Paints a strip of four letters and the ticks between them as a repeating texture, and builds the
 * HUD plate that shows it. StripTexture paints with StripColor, which finds the mark nearest to a
 * point and turns the distance from its strokes into alpha. AddCompass hands the strip, the
 * heading readout and the marker template to a Compass component on the plate. MarkOnCompass puts
 * a CompassElement with its own icon on an object in the scene.
 */
#include "content/screens/shooter_compass.h"

#include "content/kit/widgets.h"
#include "shooter/extra/compass.h"

namespace driftline {
namespace {

using namespace fennic;

constexpr Vec2 stripSize{520.0f, 30.0f};
constexpr float pixelsPerUnit = 2.0f;
constexpr int tickCount = 24;

/// One line through these points, in strip units from the letter's middle.
using Stroke = std::vector<Vec2>;

/// From the strip's left edge, which is due south, in steps of a quarter turn.
const Stroke letters[] = {
    {{4, 5},
     {2, 6.5f},
     {-2, 6.5f},
     {-4, 4.5f},
     {-3.5f, 1.5f},
     {3.5f, -1.5f},
     {4, -4.5f},
     {2, -6.5f},
     {-2, -6.5f},
     {-4, -5}},
    {{-7, 6.5f}, {-3.5f, -6.5f}, {0, 4}, {3.5f, -6.5f}, {7, 6.5f}},
    {{-4.5f, -6.5f}, {-4.5f, 6.5f}, {4.5f, -6.5f}, {4.5f, 6.5f}},
    {{4, 6.5f}, {-4, 6.5f}, {-4, 0}, {3, 0}, {-4, 0}, {-4, -6.5f}, {4, -6.5f}},
};

// Projects the point onto each segment in turn and keeps the shortest distance. Neighbouring
// points must differ, or the division is by zero. A stroke of one point gives infinity.
float DistanceTo(const Stroke& stroke, Vec2 point) {
    float nearest = infinity;
    for (int end = 1; end < Count(stroke); ++end) {
        const Vec2 from = stroke[end - 1];
        const Vec2 line = stroke[end] - from;
        nearest = std::min(nearest, Distance(point, Lerp(from, stroke[end],
                                                         Dot(point - from, line) / line.LengthSquared())));
    }
    return nearest;
}

Color StripColor(Vec2 uv) {
    static const Stroke tick{{0.0f, -3.0f}, {0.0f, 3.0f}};
    constexpr int ticksPerLetter = tickCount / Count(letters);
    // Marks run from 0 to 24. The right edge rounds to 24, whose letter is 24 / 6 % 4 = 0, the
    // same as at the left edge, so the two halves of that letter join when the strip repeats.
    const int mark = RoundToInt(uv.x * tickCount);
    const Vec2 point = Scaled(uv - Vec2{static_cast<float>(mark) / tickCount, 0.5f}, stripSize);
    if (mark % ticksPerLetter != 0) {
        // The bounds are swapped so that alpha falls with distance: 0.5 at half a unit from the
        // line, nothing at 1.1. The span between them softens the edge.
        return palette::text.WithAlpha(0.5f * InverseLerp(1.1f, 0.5f, DistanceTo(tick, point)));
    }
    const int letter = mark / ticksPerLetter % Count(letters);
    const Color color = mark == tickCount / 2 ? palette::accent : palette::text;
    return color.WithAlpha(InverseLerp(1.5f, 0.9f, DistanceTo(letters[letter], point)));
}

TexturePtr StripTexture() {
    const Vec2 pixels = stripSize * pixelsPerUnit;
    auto strip =
        std::make_shared<Texture>(Texture::Painted(RoundToInt(pixels.x), RoundToInt(pixels.y), StripColor));
    strip->repeats = true;
    return strip;
}

/// The compass moves the icon along the strip; this holds it just below.
void BuildMarker(SceneObject& root) {
    At(root, {Anchor::Centre, {0.0f, -28.0f}});
    IconImage(root, "Icon", Icon::Pin, 20.0f, palette::yellow);
}

}  // namespace

void AddCompass(SceneObject& hud, SceneObject& heading) {
    SceneObject& frame =
        At(Plate(hud, "Compass", stripSize + Vec2{24.0f, 4.0f}, palette::ink.WithAlpha(0.6f), 14.0f),
           {Anchor::Top, {0.0f, 30.0f}})
            .Object();
    auto& compass = frame.Add<Compass>();
    compass.compass = RawPicture(frame, "Strip", StripTexture(), stripSize);
    compass.compassText = At(Readout(frame, "Heading", "0", 18.0f), {Anchor::Centre, {0.0f, 30.0f}});
    compass.player = heading;
    compass.compassElementIcon = {"CompassMarker", BuildMarker};
}

void MarkOnCompass(SceneObject& object, Icon icon) {
    auto& element = object.Add<CompassElement>();
    element.icon = IconTexture(icon);
    element.addOnStart = true;
}

}  // namespace driftline
