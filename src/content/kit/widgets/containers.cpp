/*
 * Builds the boxes that screens are made of: canvases, pages, rows, columns, cards, scrolling
 * windows and dialogs. A builder adds a named node, sets up its UiRect and then adds the
 * components that lay out, draw or catch pointers, mostly returning the object that is to take the
 * children. Row, Column, Grid and Panel start from FittedNode, and MakeLine gives everything in a
 * line its LineLayout. Later steps overrule earlier ones, so callers may restyle what they get
 * back. MakeScreenCanvas also brings the click sound to life.
 */
#include "content/kit/widgets/containers.h"

#include <fmt/core.h>

#include "content/kit/widgets/displays.h"
#include "content/kit/widgets/parts.h"
#include "content/sounds/interface_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/per_run.h"

namespace driftline {
namespace {

using namespace widget_parts;

constexpr float worldUnitsPerMetre = 100.0f;
constexpr Vec2 panelPadding{26.0f, 24.0f};
constexpr float panelRadius = 20.0f;
constexpr float listRowHeight = 60.0f;
/// Room inside a scrolling window for focus rings and the thumb.
constexpr Vec2 scrollPadding{10.0f, 8.0f};
constexpr float thumbWidth = 4.0f;
constexpr float clickVolume = 0.5f;

/// One source for the whole run, so that a click outlasts the scene that it leaves.
class ClickSound : public Tracked {
public:
    ClickSound() { UiControl::OnAnyUsed.Subscribe(*this, &ClickSound::Play); }

private:
    void Play() {
        // The source is made at the first click and used again for later ones. A run without
        // clicks creates no object.
        if (!source) {
            SceneObject& object = SceneObject::Create("InterfaceSounds");
            object.KeepAcrossScenes();
            source = object.Add<AudioSource>();
            // Clicks in a pause menu must be heard while the listener is paused.
            source->ignoreListenerPause = true;
        }
        source->PlayOneShot(sounds::Click(), clickVolume);
    }

    Ref<AudioSource> source;
};

SceneObject& FittedNode(SceneObject& parent, std::string_view name, const Spot& spot) {
    // Fitting is switched on before At runs, so At has the last word on the rect.
    UiRect& rect = RectOf(AddNode(parent, name));
    rect.fitWidth = rect.fitHeight = true;
    return At(rect.Object(), spot);
}

UiRect& AddThumb(SceneObject& window, UiAxis direction) {
    UiRect& thumb = RectOf(AddCover(window, "Thumb", Color::white.WithAlpha(0.3f), fullyRound));
    const bool vertical = direction == UiAxis::Vertical;
    const UiAxis across = vertical ? UiAxis::Horizontal : UiAxis::Vertical;
    // Both anchors and the pivot get the same share, which pins the thumb to one edge: x = 1, the
    // right, for a vertical window, and y = 0, the bottom, for a horizontal one. Along the
    // scrolling direction the rect stays as AddCover made it.
    for (Vec2* share : {&thumb.anchorMin, &thumb.anchorMax, &thumb.pivot}) {
        SetAlong(*share, across, vertical ? 1.0f : 0.0f);
    }
    SetAlong(thumb.size, across, thumbWidth);
    return thumb;
}

}  // namespace

SceneObject& ScreenCanvas(std::string_view name, int sortOrder) {
    return MakeScreenCanvas(SceneObject::Create(name), sortOrder);
}

SceneObject& MakeScreenCanvas(SceneObject& object, int sortOrder) {
    // ScreenCanvas comes through here too, so the first screen canvas of a run sets up the click
    // sound for all controls.
    PerRun<ClickSound>();
    // A template's root may have a rect already. The Canvas below is added outright, so call this
    // once per object.
    object.GetOrAdd<UiRect>();
    object.Add<Canvas>().sortOrder = sortOrder;
    return object;
}

SceneObject& WorldCanvas(SceneObject& parent, std::string_view name, Vec3 localPosition, Vec2 size) {
    SceneObject& sign = AddNode(parent, name, size);
    sign.SetLocalPosition(localPosition);
    // With an unscaled parent, a sign of 300 by 100 units becomes 3 m by 1 m.
    sign.SetLocalScale(Vec3::one / worldUnitsPerMetre);
    sign.Add<Canvas>([](Canvas& canvas) { canvas.space = CanvasSpace::World; });
    return sign;
}

SceneObject& Page(SceneObject& parent, std::string_view name) {
    return Stretched(AddNode(parent, name));
}

SceneObject& MenuPage(SceneObject& parent, std::string_view name) {
    return Page(parent, name).Add<KeyboardMenu>().Object();
}

SceneObject& Area(SceneObject& parent, std::string_view name, const Spot& spot) {
    return At(AddNode(parent, name), spot);
}

SceneObject& TouchArea(SceneObject& parent, std::string_view name) {
    // The clear image draws nothing; it is there because pointers are caught by an Image.
    Image& catcher = AddCover(parent, name, Color::clear, 0.0f);
    catcher.catchesPointer = true;
    return catcher.Object();
}

LineLayout& MakeLine(SceneObject& object, UiAxis direction, float gap, Vec2 padding) {
    object.GetOrAdd<UiRect>();
    auto& line = object.Add<LineLayout>();
    line.direction = direction;
    line.spacing = gap;
    line.padding = padding;
    // Only a column stretches its children across. Divider counts on this for its width.
    line.stretchAcross = direction == UiAxis::Vertical;
    line.alignment = direction == UiAxis::Vertical ? Anchor::Top : Anchor::Left;
    return line;
}

SceneObject& Row(SceneObject& parent, std::string_view name, const Spot& spot, float gap) {
    return MakeLine(FittedNode(parent, name, spot), UiAxis::Horizontal, gap).Object();
}

SceneObject& Column(SceneObject& parent, std::string_view name, const Spot& spot, float gap) {
    return MakeLine(FittedNode(parent, name, spot), UiAxis::Vertical, gap).Object();
}

SceneObject& Grid(SceneObject& parent, std::string_view name, int columns, Vec2 cellSize) {
    auto& grid = FittedNode(parent, name, {}).Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = widgetGap;
    return grid.Object();
}

SceneObject& Panel(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& panel = FittedNode(parent, name, spot);
    MakeLine(panel, UiAxis::Vertical, widgetGap, panelPadding);
    Image& card = AddShape(panel, palette::panel.WithAlpha(0.98f), panelRadius);
    card.shade = {0.68f, 0.68f, 0.72f};
    card.outlineWidth = 1.5f;
    card.outlineColor = hairline;
    card.shadowSize = 30.0f;
    // Without this, a tap between the controls would go through the card to what lies behind.
    card.catchesPointer = true;
    return panel;
}

SceneObject& ListRow(SceneObject& parent, std::string_view name) {
    return MakeListRow(AddNode(parent, name));
}

SceneObject& MakeListRow(SceneObject& object) {
    // The width follows the contents, but the height is fixed, so rows with different contents
    // stay equally high.
    RectOf(object).fitWidth = true;
    RectOf(object).size.y = listRowHeight;
    MakeLine(object, UiAxis::Horizontal, widgetGap, {16.0f, 0.0f});
    AddShape(object, palette::panelLight.WithAlpha(0.6f), controlRadius);
    return object;
}

void Spacer(SceneObject& parent) {
    Growing(AddNode(parent, "Spacer"));
}

void Divider(SceneObject& column) {
    // The width is 0 because a column stretches it. In a row the line would stay without width.
    Plate(column, "Divider", {0.0f, 2.0f}, hairline, 1.0f);
}

SceneObject& ScrollList(SceneObject& parent, std::string_view name, Vec2 size, UiAxis direction) {
    SceneObject& window = AddNode(parent, name, size);
    AddShape(window, Color::clear, 0.0f).catchesPointer = true;

    const bool vertical = direction == UiAxis::Vertical;
    UiRect& content = RectOf(AddNode(window, fmt::format("{}Content", name)));
    // From the top left corner, one anchor is moved so that the content spans the window across
    // the scrolling direction: x from 0 to 1 for a column, y from 0 to 1 for a row. Along that
    // direction it fits its children and may outgrow the window.
    content.SetAnchor(Anchor::TopLeft);
    (vertical ? content.anchorMax.x : content.anchorMin.y) = vertical ? 1.0f : 0.0f;
    (vertical ? content.fitHeight : content.fitWidth) = true;
    MakeLine(content.Object(), direction, 8.0f, scrollPadding);

    auto& view = window.Add<ScrollView>();
    view.direction = direction;
    view.content = content;
    // Added after the content, so that the thumb lies on top of the rows.
    view.thumb = AddThumb(window, direction);
    return content.Object();
}

DialogParts Dialog(SceneObject& parent, std::string_view name, std::string_view title, float width) {
    SceneObject& root = MenuPage(parent, name);
    AddShape(root, palette::ink.WithAlpha(0.62f), 0.0f).catchesPointer = true;
    SceneObject& body = Panel(root, fmt::format("{}Body", name), {Anchor::Centre, {}, {width, 0.0f}});
    // An empty title leaves the heading out altogether, so no gap remains above the first child.
    if (!title.empty()) {
        Named(Heading(body, title), fmt::format("{}Title", name));
    }
    return {root, body};
}

}  // namespace driftline
