/*
 * Picks the more readable of two inks for a face by comparing contrast ratios, which run from 1
 * for equal lightness to 21 for black on white.
 */
#include "kit/Palette.h"

#include <algorithm>
#include <cmath>

namespace flonk::palette {
namespace {

float Lightness(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

} // namespace

float Contrast(Color first, Color second) {
    // The braces make minmax return values; given two plain arguments, it would return references
    // to temporaries already gone.
    const auto [darker, lighter] = std::minmax({Lightness(first), Lightness(second)});
    return (lighter + 0.05f) / (darker + 0.05f);
}

Color InkOn(Color face) {
    return Contrast(face, text) >= Contrast(face, darkText) ? text : darkText;
}

} // namespace flonk::palette
