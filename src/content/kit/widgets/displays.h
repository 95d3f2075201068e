#pragma once

#include "content/kit/icons.h"
#include "content/kit/palette.h"
#include "content/kit/widgets/placing.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace driftline {

// A label is as large as its text until it is given a size, and is named after its text. In a row or column
// the text starts at the left; `Aligned` changes that.

/// Large slanted capitals: the name of a screen.
Label& Title(SceneObject& parent, std::string_view text);
/// The game's name in its two colours.
SceneObject& Logo(SceneObject& parent, const Spot& spot);
Label& Heading(SceneObject& parent, std::string_view text);
Label& BodyText(SceneObject& parent, std::string_view text, Color color = palette::text);
/// Wraps at the width of its column.
Label& Paragraph(SceneObject& parent, std::string_view text);
/// Small, muted capitals.
Label& Caption(SceneObject& parent, std::string_view text);
/// Slanted, shadowed figures that the game writes into, readable over the scenery.
Label& Readout(SceneObject& parent, std::string_view name, std::string_view text, float fontSize = 32.0f,
               Color color = palette::text);
Label& Aligned(Label& label, Anchor alignment);

Image& IconImage(SceneObject& parent, std::string_view name, Icon icon, float size = 32.0f,
                 Color color = palette::text);
Image& Picture(SceneObject& parent, std::string_view name, TexturePtr sprite, Vec2 size);
RawImage& RawPicture(SceneObject& parent, std::string_view name, TexturePtr texture, Vec2 size);
/// A plain rounded shape.
Image& Plate(SceneObject& parent, std::string_view name, Vec2 size, Color color, float cornerRadius = 12.0f);
/// Darkens its parent toward one edge, so that text reads over the scenery.
EdgeFade& EdgeShade(SceneObject& parent, Anchor edge, float depth);

/// A dark pill with an icon and a figure, such as the coins. Gives the label, whose parent is the pill.
Label& Badge(SceneObject& parent, std::string_view name, Icon icon, std::string_view text,
             Color iconColor = palette::coin, const Spot& spot = {});
/// A bar that shows a value and takes no input.
Slider& ProgressBar(SceneObject& parent, std::string_view name, Vec2 size, Color color = palette::accent);
/// The same as a filled image. The track, named `name` + "Track", is its parent.
Image& FillBar(SceneObject& parent, std::string_view name, const Spot& spot, Color color = palette::accent);
/// A ring that fills clockwise, on such a track; with a sweep under 360 its gap is at the bottom.
Image& FillRing(SceneObject& parent, std::string_view name, const Spot& spot, float bandWidth,
                Color color = palette::accent, float sweep = 360.0f);

struct KeyUse {
    std::string keys;  ///< Separated by spaces: "W S".
    std::string action;
};

/// Key caps, and what they do.
SceneObject& KeyHint(SceneObject& parent, const KeyUse& use);
SceneObject& KeyList(SceneObject& parent, const std::vector<KeyUse>& uses);

}  // namespace driftline
