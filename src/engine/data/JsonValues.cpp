/*
 * Gives colours, points, sprites and audio clips their JSON form through overloads of VisitValue:
 * colours and points as records of numbers, the two assets as text by way of VisitByName.
 */
#include <charconv>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/data/Json.h"
#include "engine/draw/Sprite.h"

namespace flonk {
namespace {

Color ParseHexColor(std::string text) {
    // Without an alpha pair the colour is opaque: "#ff8000" becomes "#ff8000ff", which splits into
    // 0xff8000 and an alpha of 255 / 255 = 1.
    if (text.size() == 7)
        text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The size test comes first, so front() is not reached on an empty text; a character that is
    // not a hexadecimal digit stops from_chars before the end.
    if (text.size() != 9 || text.front() != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        throw std::runtime_error(R"(expected a colour such as "#ff8000")");
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.0f);
}

} // namespace

void VisitValue(FieldVisitor& visitor, Color& color) {
    if (visitor.IsReadingText()) {
        VisitByName(visitor, color, {}, ParseHexColor);
        return;
    }
    visitor.BeginRecord();
    visitor("r", color.r);
    visitor("g", color.g);
    visitor("b", color.b);
    visitor("a", color.a);
    visitor.EndRecord();
}

void VisitValue(FieldVisitor& visitor, Vec2& point) {
    visitor.BeginRecord();
    visitor("x", point.x);
    visitor("y", point.y);
    visitor.EndRecord();
}

void VisitValue(FieldVisitor& visitor, Sprite& sprite) {
    VisitByName(visitor, sprite, sprite.Name(), [](const std::string& name) { return Sprite(name); });
}

void VisitValue(FieldVisitor& visitor, AudioClip& clip) {
    VisitByName(visitor, clip, clip.Path(), [](const std::string& path) { return AudioClip(path); });
}

} // namespace flonk
