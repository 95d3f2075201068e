/*
 * Measures and places the children of an object, one axis at a time. ContentLength and Arrange
 * both collect the children anew, then leave the arithmetic to LengthOf and Place of the line or
 * the grid. Those count offsets in reading order, and Track::Put turns them into coordinates that
 * grow upward. The span from CollectItems looks into the `items` member, so it holds only until
 * the next call.
 */
#include "engine/ui/layout.h"

namespace driftline {
namespace {

float LengthOfRun(int count, float each, float spacing) {
    // Three items of 100 with a spacing of 10 take 3 * 110 - 10 = 320. No items take 0, not a
    // negative gap.
    return count > 0 ? static_cast<float>(count) * (each + spacing) - spacing : 0.0f;
}

/// It would only leave a double gap behind.
bool IsEmptyContainer(const UiRect& rect) {
    return rect.fitWidth && rect.fitHeight && rect.grow == 0.0f && rect.Object().Children().empty() &&
           rect.Get<Layout>() != nullptr;
}

}  // namespace

float Layout::ContentLength(UiAxis axis) {
    return LengthOf(CollectItems(), axis) + 2.0f * Along(padding, axis);
}

void Layout::Arrange(UiAxis axis, const Rect& area) {
    const Vec2 shares = SharesOf(alignment);
    // The vertical share is turned round because a track counts downward: an anchor at the top has
    // to give 0, the start.
    Place(CollectItems(), {.axis = axis,
                           .low = Along(area.corner + padding, axis),
                           .length = Along(area.size - padding * 2.0f, axis),
                           .alignment = axis == UiAxis::Horizontal ? shares.x : 1.0f - shares.y});
}

void Layout::Track::Put(UiRect& item, float offset, float itemLength) const {
    // On a vertical track of 300, an item of 50 at offset 0 starts at 250, which is the top.
    const float start = axis == UiAxis::Horizontal ? offset : length - offset - itemLength;
    item.Occupy(axis, low + start, itemLength);
}

Layout::Items Layout::CollectItems() {
    items.clear();
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->Get<UiRect>();
        if (child->IsActiveSelf() && rect != nullptr && !rect->outsideLayout && !IsEmptyContainer(*rect)) {
            items.push_back(rect);
        }
    }
    return items;
}

float LineLayout::LengthOf(Items children, UiAxis axis) const {
    // Only the gaps; the loop adds the children's own lengths.
    float sum = LengthOfRun(Count(children), 0.0f, spacing);
    float longest = 0.0f;
    for (const UiRect* child : children) {
        sum += child->WantedLength(axis);
        longest = std::max(longest, child->WantedLength(axis));
    }
    return axis == direction ? sum : longest;
}

void LineLayout::Place(Items children, const Track& track) const {
    if (track.axis != direction) {
        for (UiRect* child : children) {
            // Across the line each child is aligned by itself: one of 80 in a track of 200 with
            // alignment 0.5 starts at 60.
            const float length = stretchAcross ? track.length : child->WantedLength(track.axis);
            track.Put(*child, (track.length - length) * track.alignment, length);
        }
        return;
    }
    float totalGrow = 0.0f;
    for (const UiRect* child : children) {
        totalGrow += child->grow;
    }
    // Two children of 100 with a spacing of 20 leave 80 spare in a track of 300. With grow 1 and 3
    // they become 120 and 160, which fills it. Without grow the alignment shifts the whole run
    // instead.
    const float spare = track.length - LengthOf(children, direction);
    float offset = totalGrow > 0.0f ? 0.0f : spare * track.alignment;
    for (UiRect* child : children) {
        const float share = totalGrow > 0.0f ? child->grow / totalGrow : 0.0f;
        // When the track is too short the spare is negative, and children that grow shrink by
        // their share, down to 0 at most.
        const float length = std::max(0.0f, child->WantedLength(direction) + spare * share);
        track.Put(*child, offset, length);
        offset += length + spacing;
    }
}

float GridLayout::LengthOf(Items children, UiAxis axis) const {
    // Keeps zero or negative columns from dividing by zero.
    const int perRow = std::max(1, columns);
    const int count = Count(children);
    // Seven children in three columns make 3 cells across and 3 down; two children are just 2
    // cells wide.
    const int cells = axis == UiAxis::Horizontal ? std::min(count, perRow) : (count + perRow - 1) / perRow;
    return LengthOfRun(cells, Along(cellSize, axis), spacing);
}

void GridLayout::Place(Items children, const Track& track) const {
    const int perRow = std::max(1, columns);
    const float cell = Along(cellSize, track.axis);
    // The block is aligned as a whole, so a last row that is not full still begins in the first
    // column.
    const float start = (track.length - LengthOf(children, track.axis)) * track.alignment;
    for (int i = 0; i < Count(children); ++i) {
        const int place = track.axis == UiAxis::Horizontal ? i % perRow : i / perRow;
        track.Put(*children[i], start + static_cast<float>(place) * (cell + spacing), cell);
    }
}

}  // namespace driftline
