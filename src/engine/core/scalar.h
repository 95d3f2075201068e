#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace driftline {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180.0f;
inline constexpr float radiansToDegrees = 180.0f / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float kmhPerMetrePerSecond = 3.6f;

/// Unlike std::clamp this is defined for bounds in the wrong order: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

constexpr int ClampInt(int value, int low, int high) {
    return value < low ? low : std::min(value, high);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero as well as for positive values.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float Square(float value) {
    return value * value;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Every Lerp of the engine clamps its factor into 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two ends, in 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    const float x = Clamp01(t);
    return LerpUnclamped(from, to, x * x * (3.0f - 2.0f * x));
}

inline float MoveToward(float current, float target, float maxChange) {
    return std::abs(target - current) <= maxChange ? target : current + Sign(target - current) * maxChange;
}

/// Wraps the value into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

/// The shortest turn between two angles, in -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowardAngle(float current, float target, float maxChange) {
    return MoveToward(current, current + DeltaAngle(current, target), maxChange);
}

inline int RoundToInt(float value) {
    return static_cast<int>(std::lround(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

/// The size of a container as the int that the game counts in.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

template <class Container>
constexpr bool HasIndex(const Container& container, int index) {
    return index >= 0 && index < Count(container);
}

}  // namespace driftline
