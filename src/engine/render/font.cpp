#include "engine/render/font.h"

#include <utf8cpp/utf8.h>

#include <span>

#include "engine/render/typeface.h"

namespace driftline {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
/// In ems. Text that was measured must fit a box of just that width.
constexpr float widthTolerance = 0.01f;

/// A run of the layout's glyphs.
struct Line {
    int first = 0;
    int end = 0;
};

/// Takes one character off the front; of a broken sequence, one byte.
char32_t TakeCharacter(std::string_view& text) {
    for (std::size_t length = 1; length <= std::min<std::size_t>(text.size(), 4); ++length) {
        if (utf8::is_valid(text.begin(), text.begin() + length)) {
            const char32_t character = utf8::unchecked::peek_next(text.begin());
            text.remove_prefix(length);
            return character;
        }
    }
    text.remove_prefix(1);
    return replacementCharacter;
}

/// Gives the lines that the text's own breaks make.
std::vector<Line> Decode(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs) {
    Typeface& typeface = Typeface::Of(style.face);
    std::vector<Line> lines(1);
    glyphs.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        const int offset = Count(text) - Count(rest);
        const char32_t character = TakeCharacter(rest);
        if (character == U'\n') {
            lines.push_back({Count(glyphs), Count(glyphs)});
        } else if (character != U'\r') {
            const char32_t shown = std::max(character, U' ');
            glyphs.push_back({shown, {}, typeface.Advance(shown) * style.size, offset});
            ++lines.back().end;
        }
    }
    return lines;
}

/// Where the first row of the line ends. Spaces may hang over the edge, and a row holds at least one glyph.
int FindBreak(std::span<const PlacedGlyph> glyphs, Line line, float width) {
    float used = 0.0f;
    int afterSpace = line.first;
    for (int i = line.first; i < line.end; ++i) {
        used += glyphs[i].advance;
        if (glyphs[i].character == U' ') {
            afterSpace = i + 1;
        } else if (used > width && i > line.first) {
            return afterSpace > line.first ? afterSpace : i;
        }
    }
    return line.end;
}

std::vector<Line> Wrap(std::span<const PlacedGlyph> glyphs, const std::vector<Line>& lines, float width) {
    std::vector<Line> rows;
    for (Line line : lines) {
        do {
            rows.push_back({line.first, FindBreak(glyphs, line, width)});
            line.first = rows.back().end;
        } while (line.first < line.end);
    }
    return rows;
}

float WidthOf(std::span<const PlacedGlyph> row, bool dropsEndSpaces) {
    while (dropsEndSpaces && !row.empty() && row.back().character == U' ') {
        row = row.first(row.size() - 1);
    }
    float width = 0.0f;
    for (const PlacedGlyph& glyph : row) {
        width += glyph.advance;
    }
    return width;
}

/// The share of the spare room that lies before the text: both alignments count start, middle, end.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    return static_cast<float>(alignment) * 0.5f;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout;
    std::vector<Line> lines = Decode(text, style, layout.glyphs);
    if (style.wraps) {
        lines = Wrap(layout.glyphs, lines, box.size.x + widthTolerance * style.size);
    }
    const float lineHeight = style.size * style.lineSpacing;
    layout.lineCount = Count(lines);
    layout.size.y = lineHeight * static_cast<float>(layout.lineCount);

    const float top = box.FarCorner().y - (box.size.y - layout.size.y) * LeadingShare(style.verticalAlign);
    float baseline = top - (lineHeight + Typeface::capitalHeight * style.size) * 0.5f;
    for (const Line& line : lines) {
        const std::span row = std::span(layout.glyphs).subspan(line.first, line.end - line.first);
        const float width = WidthOf(row, style.wraps);
        const float indent =
            style.align == TextAlign::Left ? 0.0f : (box.size.x - width) * LeadingShare(style.align);
        Vec2 pen{box.corner.x + indent, baseline};
        for (PlacedGlyph& glyph : row) {
            glyph.pen = pen;
            pen.x += glyph.advance;
        }
        layout.size.x = std::max(layout.size.x, width);
        baseline -= lineHeight;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return LayOutText(text, style, {.size = {width, 0.0f}}).size;
}

}  // namespace driftline
