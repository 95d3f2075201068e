#pragma once

#include "content/kit/widgets/placing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace driftline {

/// What screens keep free along their edges, and between neighbours.
inline constexpr float screenMargin = 24.0f;
inline constexpr float widgetGap = 12.0f;

/// A new top-level canvas. A HUD has order 0; pop-ups and toasts go higher.
SceneObject& ScreenCanvas(std::string_view name, int sortOrder = 0);
/// The same on an object that exists, such as a template's root.
SceneObject& MakeScreenCanvas(SceneObject& object, int sortOrder = 0);
/// A sign in the world, `size` units large at 100 units to the metre. It always faces the viewer.
SceneObject& WorldCanvas(SceneObject& parent, std::string_view name, Vec3 localPosition, Vec2 size);

/// Invisible, and as large as its parent.
SceneObject& Page(SceneObject& parent, std::string_view name);
/// A page whose controls can be reached with the keyboard and a gamepad. Not for a HUD.
SceneObject& MenuPage(SceneObject& parent, std::string_view name);
/// Invisible; its children go by their anchors.
SceneObject& Area(SceneObject& parent, std::string_view name, const Spot& spot = {});
/// An invisible page that catches pointers, for a drag handler. Add it before what must lie on top of it.
SceneObject& TouchArea(SceneObject& parent, std::string_view name);

/// Its children keep their heights and are centred on its middle line.
SceneObject& Row(SceneObject& parent, std::string_view name, const Spot& spot = {}, float gap = widgetGap);
/// Its children all get its width.
SceneObject& Column(SceneObject& parent, std::string_view name, const Spot& spot = {}, float gap = widgetGap);
SceneObject& Grid(SceneObject& parent, std::string_view name, int columns, Vec2 cellSize);
/// A column on a rounded, dark card.
SceneObject& Panel(SceneObject& parent, std::string_view name, const Spot& spot = {});
/// A row on a low, lighter card: one line of a list.
SceneObject& ListRow(SceneObject& parent, std::string_view name);
/// These dress an object that exists, such as a template's root.
SceneObject& MakeListRow(SceneObject& object);
LineLayout& MakeLine(SceneObject& object, UiAxis direction, float gap = widgetGap, Vec2 padding = {});

/// Takes the spare room of a row or column, and so pushes its neighbours apart.
void Spacer(SceneObject& parent);
void Divider(SceneObject& column);

/// Gives the column or row inside the window, named `name` + "Content"; the window is its parent.
SceneObject& ScrollList(SceneObject& parent, std::string_view name, Vec2 size,
                        UiAxis direction = UiAxis::Vertical);

struct DialogParts {
    SceneObject& root;  ///< Show and hide this.
    SceneObject& body;  ///< The panel, with the heading in it.
};

/// A menu page that dims and blocks what lies behind it, around a centred panel. It starts out shown.
DialogParts Dialog(SceneObject& parent, std::string_view name, std::string_view title, float width = 480.0f);

}  // namespace driftline
