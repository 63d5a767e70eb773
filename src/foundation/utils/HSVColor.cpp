/*
 * Converts colours between RGB and HSV and blends them in HSV. Hue is stored from 0 to 1 but
 * worked out in degrees, so the conversions scale by 360 at their edges.
 */
#include "foundation/utils/HSVColor.h"

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace flonk {
namespace {

// The largest channel sets the base angle, and the difference of the other two shifts it by up to
// 60 degrees: (0, 1, 0.5) gives 60 * 0.5 + 120 = 150. Grey has no delta to divide by and gets 0.
float HueDegrees(Color color, float max, float delta) {
    if (delta <= 0)
        return 0;
    if (color.g == max)
        return 60 * (color.b - color.r) / delta + 120;
    if (color.b == max)
        return 60 * (color.r - color.g) / delta + 240;
    // More blue than green makes the angle negative, so a full turn is added: (1, 0, 0.5) gives
    // -30 + 360 = 330.
    return 60 * (color.g - color.b) / delta + (color.b > color.g ? 360 : 0);
}

Color UnclampedColor(HSVColor hsv) {
    const float v = hsv.v;
    if (hsv.s == 0)
        return {v, v, v};
    const float chroma = v * hsv.s;
    const float low = v - chroma;
    const float hue = hsv.h * 360;
    // Hue 0.75, saturation 0.5 and value 0.8 give 270 degrees, chroma 0.4 and low 0.4, so
    // between(30) is 0.6 and the colour (0.6, 0.4, 0.8).
    const auto between = [&](float degrees) { return low + chroma * degrees / 60; };
    if (hue < 60)
        return {v, between(hue), low};
    if (hue < 120)
        return {between(120 - hue), v, low};
    if (hue < 180)
        return {low, v, between(hue - 120)};
    if (hue < 240)
        return {low, between(240 - hue), v};
    if (hue < 300)
        return {between(hue - 240), low, v};
    // Includes 360, so that hue 1 is red like hue 0.
    if (hue <= 360)
        return {v, low, between(360 - hue)};
    return Color::Black();
}

float BlendHue(HSVColor a, HSVColor b, float t) {
    if (a.s == 0)
        return b.h;
    if (b.s == 0)
        return a.h;
    const float degrees = a.h * 360 + DeltaAngle(a.h * 360, b.h * 360) * Clamp01(t);
    return (degrees < 0 || degrees > 360 ? Repeat(degrees, 360) : degrees) / 360;
}

} // namespace

HSVColor HSVColor::FromColor(Color color) {
    const float max = std::max({color.r, color.g, color.b});
    // Black would divide by zero below.
    if (max <= 0)
        return {0, 0, 0, color.a};
    const float delta = max - std::min({color.r, color.g, color.b});
    return {HueDegrees(color, max, delta) * (1.0f / 360), delta / max, max, color.a};
}

Color HSVColor::ToColor(HSVColor hsvColor) {
    const Color color = UnclampedColor(hsvColor);
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), hsvColor.a};
}

HSVColor HSVColor::Lerp(HSVColor a, HSVColor b, float t) {
    const float value = flonk::Lerp(a.v, b.v, t);
    const float alpha = flonk::Lerp(a.a, b.a, t);
    // Black lends neither hue nor saturation, so a blend from black to red passes through dark,
    // fully saturated reds.
    if (a.v == 0)
        return {b.h, b.s, value, alpha};
    if (b.v == 0)
        return {a.h, a.s, value, alpha};
    return {BlendHue(a, b, t), flonk::Lerp(a.s, b.s, t), value, alpha};
}

std::string HSVColor::ToString() const {
    return fmt::format("H:{} S:{} V:{}", h, s, v);
}

void HSVColor::Test() {
    const std::pair<const char*, Color> named[] = {{"red: ", Color::Hex(0xff0000)},
                                                   {"green: ", Color::Hex(0x00ff00)},
                                                   {"blue: ", Color::Hex(0x0000ff)},
                                                   {"grey: ", Color::Gray(0.5f)},
                                                   {"white: ", Color::White()}};
    for (const auto& [label, color] : named)
        Log("{}{}", label, HSVColor(color).ToString());
    const Color there = HSVColor(0.75f, 0.5f, 0.8f).ToColor();
    Log("{}", HSVColor(there).ToString());
}

} // namespace flonk
