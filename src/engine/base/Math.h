#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace flonk {

// A point or a size. y is up; angles are degrees and turn counter-clockwise.
using Vec2 = glm::vec2;

inline constexpr float pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Both blends hold t between 0 and 1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// How far a value lies from one end to the other, 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

// Wraps a value into [0, length).
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// Runs from 0 to length and back as the value grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// The shortest turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

// The unit vector at an angle; 0 points right.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = Direction(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Easing curves take 0 to 0 and 1 to 1.
constexpr float EaseIn(float t) {
    return t * t;
}

constexpr float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

// Overshoots a little before it settles.
constexpr float EaseOutBack(float t) {
    const float left = t - 1;
    return 1 + left * left * (2.7f * left + 1.7f);
}

} // namespace flonk
