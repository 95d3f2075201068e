/*
 * Holds the measurements of the four closed cars and hands out a fresh copy for a style. Each
 * shape is a plain table in the model's frame, and fields it leaves out keep the defaults of
 * BodyShape. BodySurface turns these numbers into curves, so they depend on each other: the roof
 * must lie within the cabin, the belt must span the whole length, and the side windows must be
 * listed from the rear.
 */
#include "content/cars/models/body_shape.h"

namespace driftline {
namespace {

// The door ends at 0.7 and the front arch begins at 1.3 - 0.39 = 0.91, so the two do not cut into
// each other; check this when moving an axle. The space between the panes, from -0.62 to -0.55,
// becomes a dark pillar, and the front pane spans exactly the door.
BodyShape Coupe() {
    return {
        .length = {-2.17f, 2.22f},
        .halfWidth = 0.93f,
        .sill = 0.17f,
        .belt = Curve::Linear({{-2.17f, 0.90f},
                               {-1.95f, 0.93f},
                               {-1.3f, 0.92f},
                               {-0.4f, 0.86f},
                               {0.8f, 0.85f},
                               {1.3f, 0.82f},
                               {1.85f, 0.75f},
                               {2.08f, 0.70f},
                               {2.22f, 0.64f}}),
        .endBulge = 0.2f,
        .cabin = {-1.72f, 0.78f},
        .roof = {-0.85f, 0.02f},
        .roofHeight = 1.3f,
        .roofHalfWidth = 0.62f,
        .sideWindows = {{-1.2f, -0.62f}, {-0.55f, 0.7f}},
        .door = {-0.55f, 0.7f},
        .frontAxle = {.z = 1.3f, .halfTrack = 0.8f, .wheelRadius = 0.33f, .wheelWidth = 0.26f},
        .rearAxle = {.z = -1.3f, .halfTrack = 0.8f, .wheelRadius = 0.33f, .wheelWidth = 0.28f},
        .wheelStyle = WheelStyle::FiveSpoke,
        .headlamps = {.across = {0.4f, 0.9f}, .height = {0.68f, 0.93f}, .slant = 0.45f},
        .tailLamps = {.across = {0.14f, 0.9f}, .height = {0.72f, 0.86f}, .slant = 0.4f},
    };
}

// The cabin begins only 0.05 ahead of the tail, which leaves no deck for a lid. With hasTrunkLid
// off, the skin there stays part of the shell. The door ends at 0.8, just 0.06 behind the front
// arch.
BodyShape Hatchback() {
    return {
        .length = {-1.95f, 2.08f},
        .halfWidth = 0.9f,
        .sill = 0.2f,
        .belt = Curve::Linear({{-1.95f, 0.99f},
                               {-1.25f, 0.99f},
                               {0.9f, 0.92f},
                               {1.3f, 0.89f},
                               {1.75f, 0.83f},
                               {1.95f, 0.78f},
                               {2.08f, 0.72f}}),
        .endBulge = 0.17f,
        .cabin = {-1.9f, 0.92f},
        .roof = {-1.48f, 0.2f},
        .roofHeight = 1.47f,
        .roofHalfWidth = 0.66f,
        .sideWindows = {{-1.25f, -0.42f}, {-0.34f, 0.8f}},
        .door = {-0.34f, 0.8f},
        .hasTrunkLid = false,
        .frontAxle = {.z = 1.25f, .halfTrack = 0.78f, .wheelRadius = 0.33f, .wheelWidth = 0.25f},
        .rearAxle = {.z = -1.25f, .halfTrack = 0.78f, .wheelRadius = 0.33f, .wheelWidth = 0.25f},
        .wheelStyle = WheelStyle::Rally,
        .darkArches = true,
        .headlamps = {.across = {0.42f, 0.9f}, .height = {0.66f, 0.93f}, .slant = 0.25f},
        .tailLamps = {.across = {0.42f, 0.91f}, .height = {0.7f, 0.9f}, .slant = 0.3f},
    };
}

// The cabin ends at 0.58, so the hood panel reaches from there to 2.3, longer than the coupe's by
// 0.36. The smallest bulge of the four gives the flattest ends, and lamps without a slant stay
// rectangular. The rear wheels are 0.05 wider than the front ones.
BodyShape Muscle() {
    return {
        .length = {-2.48f, 2.38f},
        .halfWidth = 0.98f,
        .sill = 0.2f,
        .belt = Curve::Linear({{-2.48f, 0.96f},
                               {-2.3f, 0.95f},
                               {-1.42f, 0.98f},
                               {-0.6f, 0.92f},
                               {0.6f, 0.93f},
                               {1.42f, 0.92f},
                               {2.2f, 0.87f},
                               {2.38f, 0.84f}}),
        .endBulge = 0.08f,
        .cabin = {-1.7f, 0.58f},
        .roof = {-1.05f, 0.0f},
        .roofHeight = 1.36f,
        .roofHalfWidth = 0.7f,
        .sideWindows = {{-1.08f, -0.74f}, {-0.69f, 0.52f}},
        .door = {-0.69f, 0.52f},
        .frontAxle = {.z = 1.42f, .halfTrack = 0.84f, .wheelRadius = 0.35f, .wheelWidth = 0.27f},
        .rearAxle = {.z = -1.42f, .halfTrack = 0.83f, .wheelRadius = 0.35f, .wheelWidth = 0.32f},
        .wheelStyle = WheelStyle::DeepDish,
        .headlamps = {.across = {0.44f, 0.88f}, .height = {0.66f, 0.86f}},
        .tailLamps = {.across = {0.08f, 0.86f}, .height = {0.68f, 0.84f}},
    };
}

// The front arch begins at 1.5 - 0.42 = 1.08, so the door has to stop at 1.02 although the window
// above it runs on to 1.45. The rear window covers only 0.16 of the length, from -2.38 to -2.22,
// and so stands almost upright.
BodyShape Van() {
    return {
        .length = {-2.4f, 2.35f},
        .halfWidth = 0.98f,
        .sill = 0.25f,
        .belt = Curve::Linear(
            {{-2.4f, 1.2f}, {0.3f, 1.2f}, {1.55f, 1.15f}, {2.05f, 1.04f}, {2.24f, 0.97f}, {2.35f, 0.9f}}),
        .endBulge = 0.11f,
        .cabin = {-2.38f, 1.58f},
        .roof = {-2.22f, 0.85f},
        .roofHeight = 2.0f,
        .roofHalfWidth = 0.8f,
        .sideWindows = {{-0.95f, 0.0f}, {0.1f, 1.45f}},
        .door = {0.1f, 1.02f},
        .hasTrunkLid = false,
        .frontAxle = {.z = 1.5f, .halfTrack = 0.85f, .wheelRadius = 0.36f, .wheelWidth = 0.25f},
        .rearAxle = {.z = -1.5f, .halfTrack = 0.85f, .wheelRadius = 0.36f, .wheelWidth = 0.25f},
        .wheelStyle = WheelStyle::Steel,
        .darkArches = true,
        .headlamps = {.across = {0.48f, 0.9f}, .height = {0.66f, 0.92f}, .slant = 0.15f},
        .tailLamps = {.across = {0.56f, 0.9f}, .height = {0.56f, 0.86f}},
    };
}

}  // namespace

BodyShape ShapeOf(BodyStyle style) {
    switch (style) {
        case BodyStyle::Hatchback: return Hatchback();
        case BodyStyle::Muscle: return Muscle();
        case BodyStyle::Van: return Van();
        // The tractor and the motorbike would end up here too and get the coupe's lines.
        // BuildModel sends them to their own functions first, so a new closed style needs a case
        // of its own or it will silently look like a coupe.
        default: return Coupe();
    }
}

}  // namespace driftline
