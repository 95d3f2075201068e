/*
 * Draws icons from text by turning each stroke into a signed distance field and sampling it at
 * pixel centres. Sketch splits the description at the semicolons, Parse reads a piece into a word
 * and its numbers, FieldOf wraps them in a function, and Apply converts distance to alpha. Strokes
 * land in the order written, so a cut erases what came before it and a later stroke may cover the
 * gap. The colour stays white; what changes is alpha.
 */
#include "content/kit/sketch.h"

#include <sstream>
#include <stdexcept>

namespace driftline {
namespace {

constexpr float gridSize = 24.0f;
constexpr float firstPenWidth = 2.2f;
constexpr float polygonRounding = 0.5f;

/// Signed, in grid units: negative inside the shape.
using DistanceField = std::function<float(Vec2)>;

struct Stroke {
    std::string kind;
    bool cuts = false;
    std::vector<float> numbers;

    // Throws std::out_of_range, which is a std::logic_error, when a number is missing. Fields read
    // their numbers when evaluated, so for a shape this surfaces in Apply, not in Parse.
    float operator[](int index) const { return numbers.at(index); }
    Vec2 Point(int index) const { return {numbers.at(2 * index), numbers.at(2 * index + 1)}; }
    int PointCount() const { return Count(numbers) / 2; }
};

Stroke Parse(const std::string& text) {
    Stroke stroke;
    std::istringstream words(text);
    words >> stroke.kind;
    if (stroke.kind == "cut") {
        stroke.cuts = true;
        words >> stroke.kind;
    }
    for (float number = 0.0f; words >> number;) {
        stroke.numbers.push_back(number);
    }
    return stroke;
}

// Compares squared distances and takes one root at the end. A closed path starts at i = 0 with the
// side from its last point to its first. An open path of one point has no side and stays
// infinitely far, so it paints nothing.
float ToPath(const Stroke& path, bool closed, Vec2 point) {
    float nearest = infinity;
    for (int i = closed ? 0 : 1; i < path.PointCount(); ++i) {
        const Vec2 from = path.Point((i > 0 ? i : path.PointCount()) - 1);
        const Vec2 side = path.Point(i) - from;
        const float along = InverseLerp(0.0f, side.LengthSquared(), Dot(point - from, side));
        nearest = std::min(nearest, (point - from - side * along).LengthSquared());
    }
    return std::sqrt(nearest);
}

float ToPolygon(const Stroke& polygon, Vec2 point) {
    bool inside = false;
    for (int i = 0; i < polygon.PointCount(); ++i) {
        const Vec2 a = polygon.Point(i);
        const Vec2 b = polygon.Point((i + 1) % polygon.PointCount());
        // Flips for each side that crosses the point's height to its right; an odd number means
        // inside. Level sides fail the first test, which also keeps the division from meeting
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    }
    return ToPath(polygon, true, point) * (inside ? -1.0f : 1.0f);
}

float ToArc(const Stroke& arc, Vec2 point) {
    const Vec2 offset = point - arc.Point(0);
    const float middle = (arc[3] + arc[4]) * 0.5f;
    const float reach = (arc[4] - arc[3]) * 0.5f;
    // With y downward, this atan2 gives 0 at the top and 90 at the right. For an arc from 0 to 90,
    // a point at 180 turns 135 from the middle and is held to 45, so the end at 90 is nearest.
    const float turn = DeltaAngle(middle, std::atan2(offset.x, -offset.y) * radiansToDegrees);
    const float nearest = (middle + Clamp(turn, -reach, reach)) * degreesToRadians;
    return Distance(offset, Vec2{std::sin(nearest), -std::cos(nearest)} * arc[2]);
}

float ToBox(const Stroke& box, Vec2 point) {
    const Vec2 half = box.Point(1) * 0.5f;
    const Vec2 offset = point - box.Point(0) - half;
    // Measures to a box shrunk by the corner radius, which is taken off again below. For "box 0 0
    // 10 10 2" and the point (13, 5), beyond is (5, -3) and the result 5 - 2 = 3.
    const Vec2 beyond = Vec2{std::abs(offset.x), std::abs(offset.y)} - half + Vec2::one * box[4];
    const Vec2 outside{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)};
    return outside.Length() + std::min(std::max(beyond.x, beyond.y), 0.0f) - box[4];
}

DistanceField FieldOf(const Stroke& s, float penRadius) {
    if (s.kind == "line" || s.kind == "loop") {
        // The closures copy the stroke and the pen radius, so they depend on neither the argument
        // nor a later pen.
        return [=, closed = s.kind == "loop"](Vec2 p) { return ToPath(s, closed, p) - penRadius; };
    }
    if (s.kind == "poly") {
        return [=](Vec2 p) { return ToPolygon(s, p) - polygonRounding; };
    }
    if (s.kind == "ring") {
        return [=](Vec2 p) { return std::abs(Distance(p, s.Point(0)) - s[2]) - penRadius; };
    }
    if (s.kind == "arc") {
        return [=](Vec2 p) { return ToArc(s, p) - penRadius; };
    }
    if (s.kind == "disc") {
        return [=](Vec2 p) { return Distance(p, s.Point(0)) - s[2]; };
    }
    if (s.kind == "frame") {
        return [=](Vec2 p) { return std::abs(ToBox(s, p)) - penRadius; };
    }
    if (s.kind == "box") {
        return [=](Vec2 p) { return ToBox(s, p); };
    }
    throw std::logic_error("There is no stroke \"" + s.kind + "\".");
}

void Apply(Texture& picture, const DistanceField& field, bool cuts) {
    const float pixelsPerUnit = static_cast<float>(picture.width) / gridSize;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            // Row 0 gets the largest y, the bottom of the drawing, because the texture's rows run
            // upward.
            const Vec2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(picture.height - y) - 0.5f};
            const float distance = field(pixel / pixelsPerUnit) * pixelsPerUnit;
            // An edge through the pixel's centre covers half of it. Taking the maximum or minimum
            // below keeps overlapping strokes from adding up.
            const int cover = RoundToInt(Clamp01(0.5f - distance) * 255.0f);
            std::uint8_t& alpha = picture.pixels[y * picture.width + x].a;
            alpha = static_cast<std::uint8_t>(cuts ? std::min<int>(alpha, 255 - cover)
                                                   : std::max<int>(alpha, cover));
            // No pixel nearer than the shape can be touched by it.
            x += std::max(1, FloorToInt(std::min(distance, static_cast<float>(picture.width))));
        }
    }
}

}  // namespace

Texture Sketch(std::string_view description, int pixels) {
    Texture picture = Texture::Filled(pixels, pixels, Color::white.WithAlpha(0.0f));
    float penWidth = firstPenWidth;
    std::istringstream strokes{std::string(description)};
    for (std::string text; std::getline(strokes, text, ';');) {
        const Stroke stroke = Parse(text);
        if (stroke.kind == "pen") {
            penWidth = stroke[0];
        } else {
            Apply(picture, FieldOf(stroke, penWidth * 0.5f), stroke.cuts);
        }
    }
    return picture;
}

}  // namespace driftline
