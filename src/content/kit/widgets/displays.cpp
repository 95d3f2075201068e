/*
 * Builds what a screen shows but a player does not work: labels, icons, pictures, badges, bars,
 * rings and key hints. Text goes through AddLabel, which picks its alignment from the parent, and
 * the named styles then change size, face or colour. Coloured shapes come from Plate, or from
 * AddCover for a part that fills its track. Where a widget has several parts, the function mostly
 * returns the one that changes later, such as the label of a badge or the fill of a bar, and not
 * the outer object.
 */
#include "content/kit/widgets/displays.h"

#include <fmt/core.h>

#include <sstream>

#include "content/kit/widgets/containers.h"
#include "content/kit/widgets/parts.h"

namespace driftline {
namespace {

using namespace widget_parts;

constexpr Color trackColor = palette::ink.WithAlpha(0.6f);
constexpr float barSlant = 0.3f;
constexpr float barRadius = 3.0f;
constexpr float badgeHeight = 52.0f;
constexpr float keyCapSize = 30.0f;
// KeyList uses it for both of its columns; with different gaps, keys and actions would drift apart
// line by line.
constexpr float keyLineGap = 6.0f;
/// Icons larger than this, in canvas units, get a finer picture.
constexpr float largeIconSize = 72.0f;

Label& AddLabel(SceneObject& parent, std::string_view text, float fontSize, FontFace face, Color color) {
    // The node is named after its first text, and keeps that name when the text changes. Use Named
    // where code must find it.
    auto& label = AddNode(parent, text.empty() ? "Text" : text).Add<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.face = face;
    label.color = color;
    // Looks at the parent as it is now, so add the parent's layout before its labels. A layout
    // added later leaves them centred.
    label.alignment = parent.Get<Layout>() != nullptr ? Anchor::Left : Anchor::Centre;
    label.Rectangle().fitWidth = label.Rectangle().fitHeight = true;
    return label;
}

Label& InCapitals(Label& label) {
    label.capitals = true;
    return label;
}

Image& AsBar(Image& shape) {
    // Track and fill both go through here, so their slanted ends run parallel. The radius replaces
    // the one given on creation.
    shape.slant = barSlant;
    shape.cornerRadius = barRadius;
    return shape;
}

void AddKeyCap(SceneObject& row, std::string_view key) {
    SceneObject& cap = Row(row, "Key", {Anchor::Centre, {}, {0.0f, keyCapSize}});
    // A key of one character, such as "W", gets a square cap of 30 by 30 without padding. A longer
    // name, such as "Shift", gets a cap as wide as its text plus 9 units at either side.
    const bool isLetter = key.size() == 1;
    Sized(cap, {isLetter ? keyCapSize : 0.0f, 0.0f});
    cap.Get<Layout>()->padding.x = isLetter ? 0.0f : 9.0f;
    cap.Get<Layout>()->alignment = Anchor::Centre;
    AddShape(cap, palette::text, 7.0f).shade = {0.76f, 0.79f, 0.85f};
    Named(AddLabel(cap, key, 16.0f, FontFace::Bold, palette::ink), "KeyName");
}

void AddKeyCaps(SceneObject& parent, const std::string& keys) {
    SceneObject& caps = Row(parent, "Keys", {Anchor::Centre, {}, {0.0f, keyCapSize}}, 5.0f);
    std::istringstream words(keys);
    // Keys are split at white space: "W A S D" gives four caps. Extra spaces add none, and an
    // empty string leaves a row without caps.
    for (std::string key; words >> key;) {
        AddKeyCap(caps, key);
    }
}

void AddKeyAction(SceneObject& parent, std::string_view action) {
    Label& label = AddLabel(parent, action, 19.0f, FontFace::Medium, palette::text);
    // As high as a key cap, so that the text lines up with its keys, both in a hint and in a list.
    Sized(Named(label, "KeyAction"), {0.0f, keyCapSize}).shadow = true;
}

}  // namespace

Label& Title(SceneObject& parent, std::string_view text) {
    Label& title = InCapitals(AddLabel(parent, text, 52.0f, FontFace::Display, palette::text));
    title.shadow = true;
    return title;
}

SceneObject& Logo(SceneObject& parent, const Spot& spot) {
    SceneObject& logo = Row(parent, "Logo", spot, 0.0f);
    // Two labels with no gap between them read as one word, which lets the second half have its
    // own colour.
    Title(logo, "Drift");
    Title(logo, "line").color = palette::accent;
    return logo;
}

Label& Heading(SceneObject& parent, std::string_view text) {
    return InCapitals(AddLabel(parent, text, 32.0f, FontFace::Display, palette::text));
}

Label& BodyText(SceneObject& parent, std::string_view text, Color color) {
    return AddLabel(parent, text, 21.0f, FontFace::Medium, color);
}

Label& Paragraph(SceneObject& parent, std::string_view text) {
    Label& label = AddLabel(parent, text, 20.0f, FontFace::Regular, palette::textMuted);
    label.overflow = TextOverflow::Wrap;
    label.alignment = Anchor::TopLeft;
    // Wrapping needs a width from outside: a column gives one, elsewhere the caller must. The
    // height still fits, so it follows the number of lines.
    label.Rectangle().fitWidth = false;
    return label;
}

Label& Caption(SceneObject& parent, std::string_view text) {
    return InCapitals(AddLabel(parent, text, 16.0f, FontFace::Bold, palette::textMuted));
}

Label& Readout(SceneObject& parent, std::string_view name, std::string_view text, float fontSize,
               Color color) {
    // A readout's text changes, so it gets a fixed name in place of its first text.
    Label& label = Named(AddLabel(parent, text, fontSize, FontFace::Display, color), name);
    label.shadow = true;
    return label;
}

Label& Aligned(Label& label, Anchor alignment) {
    label.alignment = alignment;
    return label;
}

Image& IconImage(SceneObject& parent, std::string_view name, Icon icon, float size, Color color) {
    const TexturePtr sprite = size > largeIconSize ? IconTexture(icon, 384) : IconTexture(icon);
    Image& image = Picture(parent, name, sprite, {size, size});
    // An Image without a sprite is drawn as a plain coloured shape. If the icon has no picture,
    // the clear colour prevents a solid square.
    image.color = sprite ? color : Color::clear;
    return image;
}

Image& Picture(SceneObject& parent, std::string_view name, TexturePtr sprite, Vec2 size) {
    // White leaves the picture's own colours as they are; IconImage puts its tint here instead.
    Image& image = Plate(parent, name, size, Color::white, 0.0f);
    image.sprite = std::move(sprite);
    return image;
}

RawImage& RawPicture(SceneObject& parent, std::string_view name, TexturePtr texture, Vec2 size) {
    auto& image = AddNode(parent, name, size).Add<RawImage>();
    image.texture = std::move(texture);
    return image;
}

Image& Plate(SceneObject& parent, std::string_view name, Vec2 size, Color color, float cornerRadius) {
    return AddShape(AddNode(parent, name, size), color, cornerRadius);
}

EdgeFade& EdgeShade(SceneObject& parent, Anchor edge, float depth) {
    UiRect& rect = RectOf(Page(parent, "EdgeShade"));
    // A middle height means the left or right edge, so the depth runs sideways. For the top, the
    // bottom and the corners it runs up or down.
    const UiAxis inward = SharesOf(edge).y == 0.5f ? UiAxis::Horizontal : UiAxis::Vertical;
    for (Vec2* share : {&rect.anchorMin, &rect.anchorMax, &rect.pivot}) {
        // The page spans its parent; this folds it onto the edge in one direction only. For the
        // right edge, both x anchors and the pivot become 1 and the width becomes the depth, while
        // the height stays stretched.
        SetAlong(*share, inward, Along(SharesOf(edge), inward));
    }
    SetAlong(rect.size, inward, depth);
    auto& fade = rect.Object().Add<EdgeFade>();
    fade.edge = edge;
    fade.color = palette::ink.WithAlpha(0.75f);
    return fade;
}

Label& Badge(SceneObject& parent, std::string_view name, Icon icon, std::string_view text, Color iconColor,
             const Spot& spot) {
    SceneObject& pill = Sized(Row(parent, fmt::format("{}Badge", name), spot, 10.0f), {0.0f, badgeHeight});
    pill.Get<Layout>()->padding.x = 16.0f;
    Image& back = AddShape(pill, palette::ink.WithAlpha(0.72f), fullyRound);
    back.outlineWidth = 1.5f;
    back.outlineColor = hairline;
    IconImage(pill, "Icon", icon, 28.0f, iconColor);
    // The label gets the plain name and the pill the one with "Badge", so a search for the name
    // finds the text to change.
    return Named(AddLabel(pill, text, 26.0f, FontFace::Display, palette::text), name);
}

Slider& ProgressBar(SceneObject& parent, std::string_view name, Vec2 size, Color color) {
    SceneObject& track = AsBar(Plate(parent, name, size, trackColor)).Object();
    auto& bar = track.Add<Slider>();
    // A Slider serves as the bar for its value and fill alone: it has no handle and takes no
    // input.
    bar.interactable = false;
    bar.fill = RectOf(AsBar(AddCover(track, "Fill", color, 0.0f)));
    bar.SetValueWithoutNotify(0.0f);
    return bar;
}

Image& FillBar(SceneObject& parent, std::string_view name, const Spot& spot, Color color) {
    // The spot places the track, and the bar covers it. To move the whole, move the parent of the
    // returned image.
    Image& track = At(AsBar(Plate(parent, fmt::format("{}Track", name), {200.0f, 12.0f}, trackColor)), spot);
    Image& bar = AsBar(AddCover(track.Object(), name, color, 0.0f));
    bar.fill = ImageFill::LeftToRight;
    return bar;
}

Image& FillRing(SceneObject& parent, std::string_view name, const Spot& spot, float bandWidth, Color color,
                float sweep) {
    Image& track =
        At(Plate(parent, fmt::format("{}Track", name), {96.0f, 96.0f}, trackColor, fullyRound), spot);
    Image& ring = AddCover(track.Object(), name, color, fullyRound);
    // Track and ring must share band, start and sweep, or the ring would not lie exactly on its
    // track.
    for (Image* image : {&track, &ring}) {
        image->bandWidth = bandWidth;
        image->fill = ImageFill::Clockwise;
        // Half the sweep lies on either side of angle 0, so the gap is opposite: a sweep of 270
        // runs from -135 to 135 and leaves 90 open. A full circle starts at 0.
        image->fillStart = sweep < 360.0f ? -sweep * 0.5f : 0.0f;
        image->fillSweep = sweep;
    }
    return ring;
}

SceneObject& KeyHint(SceneObject& parent, const KeyUse& use) {
    SceneObject& row = Row(parent, "KeyHint", {}, 10.0f);
    AddKeyCaps(row, use.keys);
    AddKeyAction(row, use.action);
    return row;
}

SceneObject& KeyList(SceneObject& parent, const std::vector<KeyUse>& uses) {
    SceneObject& list = Row(parent, "KeyList", {}, 16.0f);
    // Separate columns let the actions start at one x, however wide the keys are. Each use adds
    // one line to both, 30 high with a gap of 6, so the lines stay level even if a use has no
    // keys.
    SceneObject& caps = Column(list, "KeyCaps", {}, keyLineGap);
    SceneObject& actions = Column(list, "KeyActions", {}, keyLineGap);
    for (const KeyUse& use : uses) {
        AddKeyCaps(caps, use.keys);
        AddKeyAction(actions, use.action);
    }
    return list;
}

}  // namespace driftline
