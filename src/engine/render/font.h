#pragma once

#include <string_view>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"

namespace driftline {

enum class FontFace { Regular, Medium, Bold, Display };  ///< Display is heavy and slanted, for titles.
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 16.0f;  ///< The em, in the units of the box that the text is set in.
    FontFace face = FontFace::Regular;
    Color color = Color::white;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wraps = false;        ///< At spaces, or inside a word that is wider than the box.
    float lineSpacing = 1.2f;  ///< A line's height over `size`. Capitals stand in the middle of their line.
};

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen{};  ///< Its left end on the baseline.
    float advance = 0.0f;
    int byteOffset = 0;  ///< Where it starts in the text.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Spaces are among them; line breaks are not.
    Vec2 size{};
    int lineCount = 0;
};

// Text is UTF-8 and is never read as markup; a broken sequence shows as the replacement character. The result
// scales exactly with the size. With no font installed there is one warning, and the widths are estimates.

/// Sets the text in a box whose y runs upward. It may overflow the box.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);
/// The width matters only to a style that wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = infinity);

}  // namespace driftline
