/*
 * Builds the skin as rows of four-cornered faces between neighbouring cross-sections of a
 * BodySurface. For each face, the strip it lies in and the z halfway along it decide two separate
 * things: the panel or shell that owns it, and whether it is paint, glass or dark trim. The ends
 * are closed by the same loop, with sections that shrink to the middle.
 */
#include "content/cars/models/body_skin.h"

namespace driftline {
namespace {

enum class Finish { Paint, Glass, Dark };

// One cross-section to loft: its place along the body, and the factor from 0 to 1 by which its
// points are drawn toward the middle.
struct Station {
    float z;
    float width;
};

/// The stations along the body, with more at each end that close it toward the middle.
std::vector<Station> ClosedStations(const BodySurface& surface) {
    // Several stations share the z of the end and differ only in width. At width 0 the section
    // collapses onto the middle line, so the faces between them form the cap. The nose needs the
    // widths in reverse, hence the loop that counts down.
    constexpr float closingWidths[] = {0.0f, 0.25f, 0.5f, 0.75f};
    std::vector<Station> stations;
    for (const float width : closingWidths) {
        stations.push_back({surface.Shape().length.from, width});
    }
    for (const float z : surface.Stations()) {
        stations.push_back({z, 1.0f});
    }
    for (int i = Count(closingWidths) - 1; i >= 0; --i) {
        stations.push_back({surface.Shape().length.to, closingWidths[i]});
    }
    return stations;
}

// The order of the tests matters, as each one handles what the earlier ones let through. There
// must be at least one side window, with the rearmost first, because its start marks where the
// glazed stretch begins.
Finish FinishOf(const BodyShape& shape, int strip, float z) {
    if (strip == BodySurface::Skirt) {
        return Finish::Dark;
    }
    // On the coupe, z = -1 is glass, -0.58 falls between the panes and is a dark pillar, and -1.5
    // lies behind the first pane and goes on to be painted.
    if (strip == BodySurface::Window && Stretch{shape.sideWindows.front().from, shape.cabin.to}.Holds(z)) {
        const bool isPane =
            std::ranges::any_of(shape.sideWindows, [z](Stretch pane) { return pane.Holds(z); });
        return isPane ? Finish::Glass : Finish::Dark;
    }
    // The top is glass where the cabin has begun but the roof has not: on the coupe 0.4 is
    // windscreen and -0.4 is painted roof.
    const bool isScreen = strip >= BodySurface::OuterTop && shape.cabin.Holds(z) && !shape.roof.Holds(z);
    return isScreen ? Finish::Glass : Finish::Paint;
}

// The door takes neither the skirt below it nor the window strip above, so sill and side glass
// stay on the car. Hood and trunk stop 0.08 short of the ends, which leaves a rim of shell. The
// axles, the door's edges and those 0.08 marks are all stations too, so the borders run along
// edges of faces.
std::optional<PanelKind> PanelOf(const BodyShape& shape, int strip, float z) {
    if (strip <= BodySurface::LowerSide && z > shape.frontAxle.z) {
        return PanelKind::FrontBumper;
    }
    if (strip <= BodySurface::LowerSide && z < shape.rearAxle.z) {
        return PanelKind::RearBumper;
    }
    if (strip > BodySurface::Skirt && strip <= BodySurface::Ledge && shape.door.Holds(z)) {
        return PanelKind::RightDoor;
    }
    if (strip >= BodySurface::OuterTop && Stretch{shape.cabin.to, shape.length.to - 0.08f}.Holds(z)) {
        return PanelKind::Hood;
    }
    if (strip >= BodySurface::OuterTop && shape.hasTrunkLid &&
        Stretch{shape.length.from + 0.08f, shape.cabin.from}.Holds(z)) {
        return PanelKind::Trunk;
    }
    return std::nullopt;
}

/// Faces are drawn from one side only, so the paint gets a lining for the view from within.
void AddFace(BodyworkBuilder& piece, Finish finish, std::array<Vec3, 4> corners) {
    // Glass returns before the lining is added, or it could not be seen through. Swapping two
    // opposite corners reverses the winding, which turns the lining's face inward.
    switch (finish) {
        case Finish::Glass: piece.glass.ConvexPolygon(corners); return;
        case Finish::Paint: piece.paint.ConvexPolygon(corners); break;
        case Finish::Dark: piece.trim.ConvexPolygon(corners, darkTrim); break;
    }
    std::swap(corners[1], corners[3]);
    piece.trim.ConvexPolygon(corners, upholstery);
}

}  // namespace

HalfBody LoftSkin(const BodySurface& surface) {
    HalfBody half;
    const std::vector<Station> stations = ClosedStations(surface);
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const BodySurface::Section rear = surface.SectionAt(stations[i].z, stations[i].width);
        const BodySurface::Section front = surface.SectionAt(stations[i + 1].z, stations[i + 1].width);
        // Holds leaves out both ends of a stretch, and stations lie right on such ends, so the
        // middle of the slice is what tells which side it is on.
        const float z = (stations[i].z + stations[i + 1].z) / 2;
        for (int strip = 0; strip < BodySurface::StripCount; ++strip) {
            const std::optional<PanelKind> panel = PanelOf(surface.Shape(), strip, z);
            AddFace(panel ? half.panels[*panel] : half.shell, FinishOf(surface.Shape(), strip, z),
                    {rear[strip], rear[strip + 1], front[strip + 1], front[strip]});
        }
    }
    return half;
}

}  // namespace driftline
