#pragma once

#include <string>

#include "engine/base/Color.h"

namespace flonk {

// A colour as hue, saturation, value and alpha, each from 0 to 1. Hue 0 is red, 1/3 green and 2/3 blue.
struct HSVColor {
    HSVColor() = default;
    HSVColor(float h, float s, float v, float a = 1) : h(h), s(s), v(v), a(a) {}
    explicit HSVColor(Color color) : HSVColor(FromColor(color)) {}

    static HSVColor FromColor(Color color);

    // A hue above 1 gives black.
    static Color ToColor(HSVColor hsvColor);
    Color ToColor() const { return ToColor(*this); }

    // Goes the short way round the hue circle. Black and grey have no hue, so they take the other colour's.
    static HSVColor Lerp(HSVColor a, HSVColor b, float t);

    std::string ToString() const;

    // Logs a few well-known colours, and a colour that has been there and back, to check the conversions by eye.
    static void Test();

    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;
};

} // namespace flonk
