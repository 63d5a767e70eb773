#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace flonk {

// One picture of the baked art, in all its resolutions.
struct Picture {
    std::string path;
    Vec2 size; // in pixels at factor 0, where 100 make a world unit and one makes a canvas unit
    Vec2 pivot{0.5f, 0.5f};
    float border = 0; // of a nine-slice picture, in the same pixels
    int minFactor = 0;
    int maxFactor = 0;
};

// A cheap handle to a picture, by its path below assets/art: Sprite("items/star"). Making one loads nothing.
// A suffix ("_qx", "_hx", "_1x", "_2x", "_4x") names the resolution to prefer; the renderer takes another when that
// one would look soft or shimmer. An unknown name is a logged error, and the empty name is no sprite.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name);

    static bool Exists(std::string_view name);

    // Every resolution of every picture, in name order.
    static std::vector<Sprite> All();

    // Every picture whose path starts with one of the prefixes ("home/", "items/pellet"), at its usual resolution.
    static std::vector<Sprite> Under(const std::vector<std::string_view>& prefixes);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The path with the suffix of its resolution; empty for no sprite.
    std::string Name() const;
    std::string File() const;

    // -2 to 2: each step doubles the pixels.
    int Factor() const { return factor; }
    float PixelsPerUnit() const { return std::ldexp(100.0f, factor); }

    // No sprite when the picture lacks that resolution.
    Sprite AtFactor(int wanted) const;

    // The resolution to draw with when each of this one's pixels covers that many pixels of the screen.
    Sprite ForStretch(float drawnPixelsPerPixel) const;

    // The pictures that a piece shows along with this one, at this resolution where they have it: in a folder of
    // their own, the whole folder and those below it ("items/zapbug/rest/red" brings "items/zapbug/fly/blue");
    // elsewhere those that differ only in a closing number ("items/tire0" brings "items/tire3"). This one is among
    // them.
    std::vector<Sprite> Family() const;

    Vec2 WorldSize() const { return CanvasSize() / 100.0f; }
    Vec2 CanvasSize() const { return picture ? picture->size : Vec2{}; }
    const Picture* GetPicture() const { return picture; }

private:
    Sprite(const Picture* picture, int factor) : picture(picture), factor(factor) {}
    static Sprite Find(std::string_view name);

    const Picture* picture = nullptr;
    int factor = 0;
};

// The sprites "<prefix>0" to "<prefix><count - 1>".
std::vector<Sprite> SpriteSeries(std::string_view prefix, int count);

} // namespace flonk
