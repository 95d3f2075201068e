/*
 * Edits a chain of Bézier segments held in one flat array. An open path of n segments has 3n + 1
 * points; a closed one has 3n, as its last segment ends on point 0, so dividing by 3 gives n for
 * both. Edits add or remove points in amounts that keep this layout, and in automatic mode they
 * finish by deriving the controls from the anchors again.
 */
#include "traffic/brix_urban_assets/path.h"

namespace driftline::BrixUrbanAssets {

namespace {

Vec3 Midpoint(Vec3 a, Vec3 b) {
    return (a + b) / 2.0f;
}

Vec3 Mirrored(Vec3 point, Vec3 across) {
    return across * 2.0f - point;
}

}  // namespace

// Both controls start at the midpoint, which makes the segment a straight line.
Path::Path(Vec3 start, Vec3 end) : points{start, Midpoint(start, end), Midpoint(start, end), end} {}

std::array<Vec3, 4> Path::GetPointsInSegment(int i, Vec3 offset) const {
    const int first = 3 * i;
    // Only the end anchor can wrap: in a closed path of 6 points, segment 1 uses 3, 4, 5 and 0.
    return {GetPoint(first, offset), GetPoint(first + 1, offset), GetPoint(first + 2, offset),
            GetPoint(LoopIndex(first + 3), offset)};
}

void Path::SetClosed(bool closed) {
    if (closed == isClosed) {
        return;
    }
    isClosed = closed;
    if (closed) {
        // Closing needs only two controls, since both anchors exist: 4 points become 6. Each
        // mirrors the control across its anchor, so the joints stay smooth.
        points.insert(points.end(),
                      {Mirrored(points[points.size() - 2], points.back()), Mirrored(points[1], points[0])});
    } else {
        points.resize(points.size() - 2);
    }
    DeriveControlsIfAutomatic();
}

void Path::SetAutoSetControlPoints(bool automatic) {
    autoSetControlPoints = automatic;
    DeriveControlsIfAutomatic();
}

void Path::AddSegment(Vec3 anchorPos) {
    if (isClosed) {
        SplitSegment(anchorPos, NumSegments() - 1);
        return;
    }
    const Vec3 leaving = Mirrored(points[points.size() - 2], points.back());
    points.insert(points.end(), {leaving, Midpoint(leaving, anchorPos), anchorPos});
    DeriveControlsIfAutomatic();
}

void Path::SplitSegment(Vec3 anchorPos, int segmentIndex) {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) {
        return;
    }
    const int anchorIndex = 3 * segmentIndex + 3;
    // Goes in between the segment's two controls: splitting segment 0 of 0-1-2-3 gives 0, 1, new,
    // new, new, 2, 3, with the new anchor at index 3. Its controls lie on top of it until they are
    // derived below.
    points.insert(points.begin() + anchorIndex - 1, 3, anchorPos);
    DeriveControlsOf(anchorIndex);
    DeriveControlsIfAutomatic();
}

void Path::DeleteSegment(int anchorIndex) {
    if (!HasIndex(points, anchorIndex) || !IsAnchor(anchorIndex) || NumSegments() <= (isClosed ? 2 : 1)) {
        return;
    }
    if (anchorIndex == 0 && isClosed) {
        // Point 3 is about to become the first anchor, and the control leading into it must then
        // sit at the end of the array.
        points.back() = points[2];
    }
    // Removes an anchor with its two controls. The clamp serves the ends of an open path: with 7
    // points, anchor 0 takes 0 to 2 and anchor 6 takes 4 to 6.
    const auto first = points.begin() + ClampInt(anchorIndex - 1, 0, NumPoints() - 3);
    points.erase(first, first + 3);
    DeriveControlsIfAutomatic();
}

void Path::MovePoint(int i, Vec3 pos) {
    if (!IsAnchor(i) && autoSetControlPoints) {
        return;
    }
    const Vec3 shift = pos - points.at(i);
    points[i] = pos;
    if (IsAnchor(i)) {
        for (Vec3* control : {PointAt(i - 1), PointAt(i + 1)}) {
            if (control != nullptr) {
                *control += shift;
            }
        }
        DeriveControlsIfAutomatic();
        return;
    }
    // Control 2 belongs to anchor 3 and faces control 4; control 4 looks back to the same anchor
    // and faces 2. The opposite one keeps its distance and changes only direction.
    const int towardAnchor = IsAnchor(i + 1) ? 1 : -1;
    const Vec3 anchor = *PointAt(i + towardAnchor);
    if (Vec3* opposite = PointAt(i + 2 * towardAnchor)) {
        *opposite = anchor + (anchor - pos).Normalized() * Distance(anchor, *opposite);
    }
}

Vec3* Path::PointAt(int i) {
    return isClosed || HasIndex(points, i) ? &points[LoopIndex(i)] : nullptr;
}

void Path::DeriveControlsIfAutomatic() {
    if (!autoSetControlPoints) {
        return;
    }
    for (int anchorIndex = 0; anchorIndex < NumPoints(); anchorIndex += 3) {
        DeriveControlsOf(anchorIndex);
    }
    // End anchors have a neighbour on one side only, so their controls are set anew, halfway to
    // the inner control, which has to be derived first.
    if (!isClosed) {
        const int last = NumPoints() - 1;
        points[1] = Midpoint(points[0], points[2]);
        points[last - 1] = Midpoint(points[last], points[last - 2]);
    }
}

void Path::DeriveControlsOf(int anchorIndex) {
    const Vec3 anchor = points[anchorIndex];
    const auto offsetTo = [&](int i) {
        const Vec3* neighbour = PointAt(i);
        return neighbour != nullptr ? *neighbour - anchor : Vec3::zero;
    };
    const Vec3 toPrevious = offsetTo(anchorIndex - 3);
    const Vec3 toNext = offsetTo(anchorIndex + 3);
    // The direction both controls share, so the curve has no kink. With anchors at 0, 10 and 30 on
    // a line it points to minus, and the controls of the middle one land at 5 and 20.
    const Vec3 backward = (toPrevious.Normalized() - toNext.Normalized()).Normalized();
    if (Vec3* control = PointAt(anchorIndex - 1)) {
        *control = anchor + backward * toPrevious.Length() / 2.0f;
    }
    if (Vec3* control = PointAt(anchorIndex + 1)) {
        *control = anchor - backward * toNext.Length() / 2.0f;
    }
}

}  // namespace driftline::BrixUrbanAssets
