/*
 * Measures a string, fits it to its box and draws it. Style and Shown turn the public fields into
 * what the text functions take, so that measuring and painting agree. Paint shrinks or cuts text
 * that is too wide, then draws an optional shadow and the text over it. Measure keeps its last
 * result in `unwrapped` or `wrapped` and works it out again when something it depends on has
 * changed.
 */
#include "engine/ui/label.h"

#include "engine/render/typeface.h"
#include "engine/ui/painter.h"

namespace driftline {
namespace {

constexpr float smallestShrink = 0.65f;
constexpr float shadowDrop = 0.06f;  ///< Of the font size.
constexpr float shadowAlpha = 0.55f;
/// A label that was fitted to its text must not wrap or shrink over a rounding error.
constexpr float widthTolerance = 0.01f;
constexpr std::string_view ellipsis = "…";

/// For a to z, and for the second byte of à to þ, whose capitals lie the same distance below them.
bool IsSmallLetter(char before, char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // Leaves out the division sign at 0xB7, which is no letter, and stops before ÿ, whose capital
    // lies outside Latin-1.
    const bool isAccented = before == '\xC3' && code >= 0xA0 && code <= 0xBE && code != 0xB7;
    return isAccented || (byte >= 'a' && byte <= 'z');
}

std::string CutToWidth(const std::string& text, const TextStyle& style, float width) {
    const float room = width - MeasureText(ellipsis, style).x;
    TextStyle fromLeft = style;
    // Pen positions then count from the start of the text, whatever the label's own alignment.
    fromLeft.align = TextAlign::Left;
    for (const PlacedGlyph& glyph : LayOutText(text, fromLeft, {}).glyphs) {
        // With a width of 100 and an ellipsis of 12 the room is 88. A glyph at 80 that advances by
        // 10 ends at 90, so the text is cut before it.
        if (glyph.pen.x + glyph.advance > room) {
            return text.substr(0, glyph.byteOffset).append(ellipsis);
        }
    }
    return text;
}

}  // namespace

float Label::OffsetOf(std::size_t byte) const {
    TextStyle style = Style();
    style.align = TextAlign::Left;
    float end = 0.0f;
    for (const PlacedGlyph& glyph : LayOutText(text, style, {}).glyphs) {
        // Ends up as the right edge of the last glyph that starts before `byte`, and stays 0 for
        // byte 0 or an empty text.
        if (static_cast<std::size_t>(glyph.byteOffset) < byte) {
            end = glyph.pen.x + glyph.advance;
        }
    }
    return end;
}

float Label::ContentLength(UiAxis axis) {
    // The height of wrapped text follows from the rectangle's present width, so the width has to
    // be settled first.
    if (axis == UiAxis::Vertical && overflow == TextOverflow::Wrap) {
        return Measure(wrapped, Rectangle().Size().x + widthTolerance).y;
    }
    return Along(Measure(unwrapped, infinity), axis);
}

void Label::Paint(const Painter& painter, const Rect& area) {
    if (text.empty()) {
        return;
    }
    std::string shown = Shown();
    TextStyle style = Style();
    const Rect box{area.corner, area.size + Vec2{widthTolerance, 0.0f}};
    // Measure also refreshes `unwrapped`, whose size the next line reads. Text 200 wide in a box
    // of 150 is drawn at about 0.75 of its size; in a box of 100 it would need 0.5, so it stops at
    // 0.65 and is cut.
    if (overflow == TextOverflow::Shrink && Measure(unwrapped, infinity).x > box.size.x) {
        const float shrink = box.size.x / unwrapped.size.x;
        style.size *= std::max(shrink, smallestShrink);
        shown = shrink < smallestShrink ? CutToWidth(shown, style, box.size.x) : shown;
    }
    const TextLayout layout = LayOutText(shown, style, box);
    if (shadow) {
        Affine2 lowered = painter.toScreen;
        // At font size 22 the shadow falls 1.32 down and 0.66 to the right in canvas units; from
        // size 50 on the drop stays at 3.
        lowered.origin = lowered.Apply(Vec2{0.5f, -1.0f} * std::min(style.size * shadowDrop, 3.0f));
        style.color = painter.Faded(Color::black.WithAlpha(shadowAlpha * color.a));
        painter.list.SetTransform(lowered);
        painter.list.AddText(layout, style);
        painter.list.SetTransform(painter.toScreen);
    }
    style.color = painter.Faded(color);
    painter.list.AddText(layout, style);
}

std::string Label::Shown() const {
    std::string shown = text;
    for (std::size_t i = 0; capitals && i < shown.size(); ++i) {
        if (IsSmallLetter(i > 0 ? shown[i - 1] : ' ', shown[i])) {
            // Changes one byte for one: é is C3 A9 and becomes C3 89. Byte offsets into `text`
            // thus hold for the result too.
            shown[i] = static_cast<char>(shown[i] - ('a' - 'A'));
        }
    }
    return shown;
}

TextStyle Label::Style() const {
    // Relies on Anchor counting from left to right, bottom row first: value 5 gives Right and
    // Middle.
    constexpr TextAlign columns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    constexpr TextVerticalAlign rows[] = {TextVerticalAlign::Bottom, TextVerticalAlign::Middle,
                                          TextVerticalAlign::Top};
    return {.size = fontSize,
            .face = face,
            .align = columns[static_cast<int>(alignment) % 3],
            .verticalAlign = rows[static_cast<int>(alignment) / 3],
            .wraps = overflow == TextOverflow::Wrap};
}

// A character that was measured as a box while it waited for its font may have been given it since.
Vec2 Label::Measure(Wording& last, float width) const {
    if (last.text != text || last.fontSize != fontSize || last.face != face || last.capitals != capitals ||
        last.width != width || last.lookups != Typeface::LookupCount()) {
        const Vec2 size = MeasureText(Shown(), Style(), width);
        // The count is read after measuring, so lookups made by the measurement itself do not
        // outdate it. The values follow the order of Wording's fields.
        last = {text, fontSize, face, capitals, width, Typeface::LookupCount(), size};
    }
    return last.size;
}

}  // namespace driftline
