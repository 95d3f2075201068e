#pragma once

#include <cstdint>
#include <string>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"

namespace driftline {

enum class TextOverflow {
    Shrink,  ///< Gets smaller until it fits the width; what is still too long ends in an ellipsis.
    Wrap,
    Spill,
};

/// UTF-8 text, never read as markup.
class Label : public Graphic, public SizedContent {
public:
    std::string text;
    float fontSize = 22.0f;
    FontFace face = FontFace::Medium;
    Anchor alignment = Anchor::Centre;
    TextOverflow overflow = TextOverflow::Shrink;
    /// Changes only what is drawn, and only the letters of Latin-1.
    bool capitals = false;
    /// Keeps it readable over the scenery.
    bool shadow = false;

    /// From the start of a single line to that byte of it, in canvas units.
    float OffsetOf(std::size_t byte) const;

    float ContentLength(UiAxis axis) override;
    void Paint(const Painter& painter, const Rect& area) override;

private:
    /// What a measurement was made for.
    struct Wording {
        std::string text;
        float fontSize = 0.0f;
        FontFace face = FontFace::Regular;
        bool capitals = false;
        float width = 0.0f;
        std::int64_t lookups = 0;  ///< Of characters' fonts, by then.
        Vec2 size;
    };

    std::string Shown() const;
    TextStyle Style() const;
    Vec2 Measure(Wording& last, float width) const;

    Wording unwrapped;
    Wording wrapped;
};

}  // namespace driftline
