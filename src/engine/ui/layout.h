#pragma once

#include <span>

#include "engine/ui/ui_rect.h"

namespace driftline {

/// Places the active children of its object, in sibling order.
class Layout : public Component, public SizedContent {
public:
    /// Kept free on each side.
    Vec2 padding;
    float spacing = 0.0f;
    /// Where the children go when there is room to spare.
    Anchor alignment = Anchor::TopLeft;

    float ContentLength(UiAxis axis) final;
    void Arrange(UiAxis axis, const Rect& area);

protected:
    using Items = std::span<UiRect* const>;

    /// The room inside the padding on one axis, counted in reading order: rightward or downward.
    struct Track {
        UiAxis axis;
        float low;
        float length;
        float alignment;  ///< 0 at the start, 1 at the end.

        void Put(UiRect& item, float offset, float itemLength) const;
    };

private:
    virtual float LengthOf(Items children, UiAxis axis) const = 0;
    virtual void Place(Items children, const Track& track) const = 0;

    Items CollectItems();

    std::vector<UiRect*> items;
};

/// A row or a column.
class LineLayout : public Layout {
public:
    UiAxis direction = UiAxis::Vertical;
    /// Gives every child the whole width of a column, or the whole height of a row.
    bool stretchAcross = false;

private:
    float LengthOf(Items children, UiAxis axis) const override;
    void Place(Items children, const Track& track) const override;
};

/// Equal cells, filled row by row.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100.0f, 100.0f};
    int columns = 3;

private:
    float LengthOf(Items children, UiAxis axis) const override;
    void Place(Items children, const Track& track) const override;
};

}  // namespace driftline
