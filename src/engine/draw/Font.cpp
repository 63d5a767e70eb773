/*
 * Opens the font at each pixel size asked for, measures characters and turns them into white
 * bitmaps. A single cache of opened faces, made on first use, serves both the measuring, done at
 * one large size, and the rasterizing, done at the size asked for. If the font cannot be opened,
 * measures are zero and images empty.
 */
#include "engine/draw/Font.h"

#include <map>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/BuildInfo.h"

namespace flonk::Font {
namespace {

// Large enough for whole pixels to measure it finely.
constexpr int measuringSize = 1000;

class Faces {
public:
    Faces() { TTF_Init(); }
    ~Faces() {
        for (const auto& [size, face] : bySize)
            TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* At(int pixelSize) {
        // A size that fails to open stays null in the map, so the next call tries it again.
        TTF_Font*& face = bySize[pixelSize];
        if (!face) {
            face = TTF_OpenFont((BuildInfo::AssetFolder() + "/fonts/Comfortaa-Bold.ttf").c_str(), pixelSize);
            if (face)
                TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        }
        return face;
    }

private:
    std::map<int, TTF_Font*> bySize;
};

TTF_Font* Face(int pixelSize) {
    static Faces faces;
    return faces.At(pixelSize);
}

GlyphImage Trimmed(const Bitmap& line, Vec2 topLeft) {
    int left = line.width, top = line.height, right = -1, bottom = -1;
    for (int y = 0; y < line.height; ++y)
        for (int x = 0; x < line.width; ++x)
            if (line.At(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // The offset follows the crop, with y up: a top left of (0, 40) and ink from column 2 and row
    // 5 give (2, 35).
    return {line.Cropped(left, top, right - left + 1, bottom - top + 1), topLeft + Vec2(left, -top)};
}

} // namespace

bool IsAvailable() {
    return Face(measuringSize) != nullptr;
}

float Advance(char32_t codePoint) {
    static std::unordered_map<char32_t, float> advances;
    // A failed measure is remembered as zero too, since the character is no longer new the next
    // time.
    const auto [entry, isNew] = advances.try_emplace(codePoint, 0.0f);
    int advance = 0;
    if (isNew && IsAvailable() &&
        TTF_GlyphMetrics32(Face(measuringSize), codePoint, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
        entry->second = static_cast<float>(advance) / measuringSize;
    return entry->second;
}

GlyphImage Rasterize(char32_t codePoint, int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    int minX = 0, maxY = 0;
    if (!face || TTF_GlyphMetrics32(face, codePoint, &minX, nullptr, nullptr, &maxY, nullptr) != 0)
        return {};
    const auto line = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(face, codePoint, {255, 255, 255, 255}));
    // A rendered line starts at the pen and the ascent, unless the glyph reaches further left or
    // higher.
    return line ? Trimmed(*line, Vec2(std::min(minX, 0), std::max(maxY, TTF_FontAscent(face)))) : GlyphImage{};
}

} // namespace flonk::Font
