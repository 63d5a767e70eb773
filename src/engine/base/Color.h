#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace flonk {

// A colour with opacity, each channel from 0 to 1. The default is white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray(float level) { return {level, level, level, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A blend from top to bottom. A single colour converts to one.
struct Gradient {
    Color top;
    Color bottom;

    constexpr Gradient(Color both = {}) : top(both), bottom(both) {}
    constexpr Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}
    bool operator==(const Gradient&) const = default;
};

} // namespace flonk
