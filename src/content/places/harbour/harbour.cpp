/*
 * Lays out a quay in nested zones around the origin: an open square with drift targets, a closed
 * course around it, then yards, berths and halls out to the edge. BuildHarbour sets the haze and
 * paves the quay, and its helpers add their parts. CourseLine gives the line that MarkCourse and
 * MarkBends both index, so its order, a straight and then a bend for each side, has to hold for
 * both. North is +z, and the start lies on the south side.
 */
#include <fmt/core.h>

#include "content/kit/daylight.h"
#include "content/kit/palette.h"
#include "content/places/coast.h"
#include "content/places/harbour/course_markers.h"
#include "content/places/harbour/port_models.h"
#include "engine/render/atmosphere.h"

namespace driftline {

namespace {

// Metres from the middle of the quay. Nothing stands within the clear square.
constexpr float clearHalf = 110.0f;
// On the straights the lane reaches from 115 to 131 and its kerbs from 113.8 to 132.2. That fits
// between the clear square, which ends at 110, and the floodlight masts at 135.
constexpr float courseMiddle = 123.0f;
constexpr float courseHalfWidth = 8.0f;
constexpr float bendRadius = 30.0f;
constexpr float yardLine = 142.0f;
constexpr float quayHalf = 166.0f;
/// The north quay is narrower, which brings the ship nearer to the start.
constexpr float berthLine = 153.0f;

/// The tanks stand in the two south corners, up against the walls and each other: a round solid leaves a
/// wedge on either side, and a car that slid crosswise into one narrower than it turns in would be boxed in.
constexpr float tankInCorner = quayHalf - 9.5f;
// A tank is 18 m wide, so this leaves half a metre between two of them. The outer tank also ends
// half a metre inside the quay's edge, at 156.5 + 9 = 165.5.
constexpr float tankSpacing = 18.5f;

constexpr float spawnSpacing = 7.0f;
constexpr int stepsPerBend = 14;
constexpr int stepsPerStraight = 40;
/// Counted clockwise from the north.
constexpr int startSide = 2;

constexpr Rect Around(float half) {
    return {{-half, -half}, {2.0f * half, 2.0f * half}};
}

/// Poses along the middle of the course, each facing outward, clockwise as seen from above.
std::vector<Pose> CourseLine() {
    constexpr float straightHalf = courseMiddle - bendRadius;
    std::vector<Pose> line;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = Quat::Yaw(yaw);
        for (int step = 0; step < stepsPerStraight; ++step) {
            // The straight stops one step short of its end because the bend's first pose lies
            // there, and the bend stops short of the next straight in the same way. The line has 4
            // * (40 + 14) = 216 poses and no place occurs twice.
            const float x = Lerp(-straightHalf, straightHalf, static_cast<float>(step) / stepsPerStraight);
            line.push_back({turn * Vec3{x, 0.0f, courseMiddle}, turn});
        }
        for (int step = 0; step < stepsPerBend; ++step) {
            const Quat outward = turn * Quat::Yaw(90.0f * static_cast<float>(step) / stepsPerBend);
            line.push_back(
                {turn * Vec3{straightHalf, 0.0f, straightHalf} + outward * Vec3::forward * bendRadius,
                 outward});
        }
    }
    return line;
}

void MarkCourse(Scenery& scenery) {
    const std::vector<Pose> line = CourseLine();
    MeshBuilder paint;
    for (int i = 0; i < Count(line); ++i) {
        const Pose& here = line[i];
        // The remainder joins the last pose to the first. The count is a multiple of four, so red
        // and white still alternate across that join.
        const Pose& next = line[(i + 1) % Count(line)];
        const auto band = [&](float inner, float outer, Color color) {
            paint.Quad(here.ToWorld({0, 0, inner}), here.ToWorld({0, 0, outer}), next.ToWorld({0, 0, outer}),
                       next.ToWorld({0, 0, inner}), color);
        };
        const Color kerb = i % 2 == 0 ? palette::red : palette::white;
        band(-courseHalfWidth - 1.2f, -courseHalfWidth, kerb);
        band(courseHalfWidth, courseHalfWidth + 1.2f, kerb);
        if (i % 2 == 0) {
            band(-0.15f, 0.15f, palette::white);
        }
        // The rotation changes only on leaving a bend's pose, so each of a bend's fourteen poses
        // gets a stack and the straights get none.
        if (here.rotation != next.rotation) {
            scenery.Add(TyreStack(), here.ToWorld({0.0f, 0.0f, courseHalfWidth + 3.0f}));
        }
    }
    scenery.AddMarkings(paint, infinity);
}

/// Cones on each bend's outer kerb give a tail something to brush.
void MarkBends() {
    const std::vector<Pose> line = CourseLine();
    constexpr int bends = 4;
    for (int turn = 0; turn < bends; ++turn) {
        const int side = (turn + startSide) % bends;
        // Follows the order of CourseLine. For the first turn, side 2 begins at 2 * 54 = 108 and
        // its bend at 148, which is the bend that comes after the start line.
        const int first = side * (stepsPerStraight + stepsPerBend) + stepsPerStraight;
        for (int step = 1; step < stepsPerBend; step += 2) {
            // The cones stand 38.6 m from the bend's centre, where a step is about 4.3 m long, so
            // 2.1 m back is midway between two tyre stacks. The 0.6 puts them in the middle of the
            // 1.2 m kerb.
            const Vec3 betweenTyres{-2.1f, 0.0f, courseHalfWidth + 0.6f};
            AddCone(line[first + step].ToWorld(betweenTyres));
        }
        const Vec3 overTyres{0.0f, 4.0f, courseHalfWidth + 1.0f};
        AddFloatingCaption(line[first + stepsPerBend / 2].ToWorld(overTyres),
                           fmt::format("TURN {}", turn + 1));
    }
}

void AddStartLine(Scenery& scenery, const Pose& pose) {
    MeshBuilder paint;
    for (int row = 0; row < 3; ++row) {
        const auto z = static_cast<float>(row);
        // The middle row starts a metre later than the other two, which makes the rows a chequered
        // pattern.
        const float first = static_cast<float>(row % 2) - courseHalfWidth;
        AddLine(paint, pose.ToWorld({first, 0.0f, z}), pose.ToWorld({courseHalfWidth, 0.0f, z}), 1.0f,
                palette::white, 1.0f, 1.0f);
    }
    scenery.AddMarkings(paint);
    AddStartGate(scenery, pose, 2.0f * courseHalfWidth + 4.0f);
}

/// Rings to drift around, and a grid that makes speed and angle easy to read.
void MarkSquare(Scenery& scenery) {
    // This gives eleven lines each way, and the targets' middles, at 0 and 66, fall on crossings.
    // These whole numbers add up without rounding, so the last line at 110 is reached.
    constexpr float gridSpacing = 22.0f;
    MeshBuilder paint;
    for (float at = -clearHalf; at <= clearHalf; at += gridSpacing) {
        AddLine(paint, {at, 0, -clearHalf}, {at, 0, clearHalf}, 0.2f, palette::asphalt * 1.7f);
        AddLine(paint, {-clearHalf, 0, at}, {clearHalf, 0, at}, 0.2f, palette::asphalt * 1.7f);
    }
    const auto target = [&paint](Vec3 middle, float radius, Color color) {
        paint.Add(shapes::Disc(radius, 56, radius - 0.6f), palette::white, middle);
        paint.Add(shapes::Disc(radius * 0.5f, 40, radius * 0.5f - 1.6f), color, middle);
        paint.Add(shapes::Disc(radius * 0.16f, 24), color, middle);
    };
    target({}, 44.0f, palette::accent);
    target({-66, 0, -66}, 28.0f, palette::cyan);
    target({66, 0, -66}, 28.0f, palette::yellow);
    target({-66, 0, 66}, 28.0f, palette::yellow);
    target({66, 0, 66}, 28.0f, palette::cyan);
    for (float z = -96.0f; z < -50.0f; z += 9.0f) {
        const Vec3 tip{0.0f, 0.0f, z + 2.5f};
        paint.AddPair(MeshBuilder()
                          .Quad(tip, tip + Vec3::forward * 1.4f, {3.0f, 0.0f, z + 1.4f}, {3.0f, 0.0f, z})
                          .Build(),
                      palette::yellow);
    }
    scenery.AddMarkings(paint, infinity);
}

/// One ship lies along the north quay, which the start faces.
void AddBerth(Scenery& scenery) {
    // The hull is 13 m wide to either side of its middle, so 14.5 m leaves 1.5 m between it and
    // the edge of the land.
    AddCargoShip(scenery, {{quayHalf + 14.5f, seaLevel, 40.0f}});
    AddCargoShip(scenery, {{0.0f, seaLevel, berthLine + 14.5f}, Quat::Yaw(90.0f)});
    AddGantryCrane(scenery, {{-38.0f, 0.0f, berthLine - 10.0f}}, palette::accent);
    AddGantryCrane(scenery, {{4.0f, 0.0f, berthLine - 10.0f}}, palette::blue);
    AddGantryCrane(scenery, {{46.0f, 0.0f, berthLine - 10.0f}}, palette::accent);
    for (const float x : {-112.0f, -98.0f, -84.0f, -70.0f, 76.0f, 90.0f, 104.0f, 118.0f}) {
        AddContainerStack(scenery, {{x, 0.0f, yardLine + 4.0f}, Quat::Yaw(90.0f)}, 3, 4);
    }
}

void AddYards(Scenery& scenery) {
    for (const float side : {-1.0f, 1.0f}) {
        for (int bay = -8; bay <= 8; ++bay) {
            // Bays -8, -4, 0, 4 and 8 stay open, which leaves twelve stacks on each side. The
            // crane below stands level with an open bay, as 4 * 13.5 = 54.
            if (bay % 4 != 0) {
                AddContainerStack(scenery,
                                  {{side * (yardLine + 2.0f), 0.0f, static_cast<float>(bay) * 13.5f}}, 4,
                                  scenery.chance.Range(2, 7));
            }
        }
        AddGantryCrane(scenery, {{side * (quayHalf - 12.0f), 0.0f, side * 54.0f}, Quat::Yaw(side * 90.0f)},
                       palette::yellow);
        for (const float fromCorner : {0.0f, 1.0f}) {
            scenery.Add(StorageTank(),
                        {side * (tankInCorner - tankSpacing * fromCorner), 0.0f, -tankInCorner});
        }
    }
    const std::pair<std::string_view, Color> halls[] = {{"PIER 1", palette::blue},
                                                        {"PIER 2", palette::red},
                                                        {"PIER 3", palette::teal},
                                                        {"PIER 4", palette::accent}};
    for (int i = 0; i < Count(halls); ++i) {
        AddWarehouse(scenery, {{84.0f - 56.0f * static_cast<float>(i), 0.0f, -yardLine - 10.0f}},
                     halls[i].first, halls[i].second);
    }
    for (const Side& side : SidesOf(Around(courseMiddle + courseHalfWidth + 4.0f))) {
        for (const float share : {0.1f, 0.3f, 0.7f, 0.9f}) {
            scenery.Add(FloodlightMast(), side.At(share), side.yaw + 180.0f);
        }
    }
}

/// The first in the middle, the others by turns to its right and left.
std::vector<Pose> SpawnPoints() {
    std::vector<Pose> points;
    for (const float place : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f, 4.0f, -4.0f}) {
        // The places run from -28 to 28 along the south edge of the clear square. Without a
        // rotation they face north, across the targets.
        points.push_back({{place * spawnSpacing, 0.0f, -clearHalf}});
    }
    return points;
}

}  // namespace

Place BuildHarbour() {
    // The ship lies near the edge of the usual draw distance, so the haze is thin.
    SkySettings& sky = AddEveningLight().Get<Atmosphere>()->sky;
    sky.fogStart = sky.fogEnd * 0.82f;
    Scenery scenery("Harbour", TimeOfDay::Day);
    // The depth is 166 + 153 = 319, which puts the north edge at berthLine while the other three
    // stay at 166.
    const Rect quay{{-quayHalf, -quayHalf}, {2.0f * quayHalf, quayHalf + berthLine}};
    scenery.AddAsphalt(quay);
    // The ships reach 14.5 + 13 = 27.5 m past the edge, so 45 m of open water keeps the islets and
    // boats clear of them.
    AddCoast(scenery, quay, 45.0f);
    MarkSquare(scenery);
    MarkCourse(scenery);
    MarkBends();
    // Yaw 270 looks west, which is the clockwise way along the south side. From here 48 m remain
    // before the bend begins at -93.
    AddStartLine(scenery, {{-45.0f, 0.0f, -courseMiddle}, Quat::Yaw(270.0f)});
    AddBerth(scenery);
    AddYards(scenery);
    return {SpawnPoints()};
}

}  // namespace driftline
