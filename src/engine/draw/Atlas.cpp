#include "engine/draw/Atlas.h"

#include <SDL_render.h>

#include "engine/base/Log.h"
#include "engine/draw/Font.h"

namespace flonk {
namespace {

constexpr int pageSize = 2048;
constexpr int largestShared = 1024;
constexpr int whiteSize = 4;
constexpr float mostPixels = 10.0f * pageSize * pageSize;

// Filtering mixes in the colour of clear pixels too; giving them their neighbours' keeps a dark fringe away.
void BleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.At(x, y);
            if (pixel.a > 0)
                continue;
            std::uint8_t strongest = 0;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, bitmap.height - 1); ++v)
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, bitmap.width - 1); ++u)
                    if (const Pixel near = bitmap.At(u, v); near.a > strongest) {
                        strongest = near.a;
                        pixel = {near.r, near.g, near.b, 0};
                    }
        }
}

// Two clear pixels all round: one that is drawn, for a smooth edge, and one that keeps the neighbours out.
Bitmap PadGlyph(const Bitmap& glyph) {
    Bitmap padded(glyph.width + 4, glyph.height + 4, {255, 255, 255, 0});
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            padded.At(x + 2, y + 2).a = glyph.At(x, y).a;
    return padded;
}

} // namespace

const AtlasRegion* Atlas::Find(Sprite sprite) {
    const auto [entry, isNew] = pictures.try_emplace({sprite.GetPicture(), sprite.Factor()});
    if (isNew) {
        if (auto bitmap = Bitmap::LoadPng(sprite.File())) {
            BleedEdges(*bitmap);
            entry->second = Store(bitmap->Cropped(-1, -1, bitmap->width + 2, bitmap->height + 2));
        } else {
            LogError("***Sprite cannot be read: {}", sprite.Name());
        }
    }
    return Use(entry->second);
}

const AtlasRegion* Atlas::Find(char32_t codePoint, int pixelSize) {
    const auto [entry, isNew] = glyphs.try_emplace(std::uint64_t{codePoint} << 16 | pixelSize);
    if (isNew) {
        const auto [bitmap, topLeft] = Font::Rasterize(codePoint, pixelSize);
        if (!bitmap.pixels.empty()) {
            entry->second = Store(PadGlyph(bitmap));
            entry->second->extent = Rect{topLeft - Vec2(0, bitmap.height), topLeft + Vec2(bitmap.width, 0)}.Grown(1);
        }
    }
    return Use(entry->second);
}

const AtlasRegion* Atlas::Use(const std::optional<AtlasRegion>& region) {
    if (region && pages[region->page].shared)
        lastSharedPage = region->page;
    return region ? &*region : nullptr;
}

AtlasRegion Atlas::White() {
    if (lastSharedPage < 0)
        lastSharedPage = AddPage(pageSize, pageSize, true);
    const Vec2 middle(whiteSize / 2.0f / pageSize);
    return {lastSharedPage, {middle, middle}};
}

// The outermost pixels are a margin for the filter, and no part of the region.
AtlasRegion Atlas::Store(const Bitmap& padded) {
    const Slot slot = Reserve(padded.width, padded.height);
    const Page& page = pages[slot.page];
    const SDL_Rect area{slot.x, slot.y, padded.width, padded.height};
    SDL_UpdateTexture(page.texture, &area, padded.pixels.data(), padded.width * sizeof(Pixel));
    return {slot.page,
            {Vec2(area.x + 1, area.y + area.h - 1) / page.size, Vec2(area.x + area.w - 1, area.y + 1) / page.size}};
}

Atlas::Slot Atlas::Reserve(int width, int height) {
    if (std::max(width, height) > largestShared)
        return {AddPage(width, height, false), 0, 0};
    for (int page = 0; page < std::ssize(pages); ++page)
        if (const auto slot = ReserveOn(page, width, height))
            return *slot;
    return *ReserveOn(AddPage(pageSize, pageSize, true), width, height);
}

std::optional<Atlas::Slot> Atlas::ReserveOn(int pageIndex, int width, int height) {
    Page& page = pages[pageIndex];
    if (!page.shared)
        return {};
    for (Shelf& shelf : page.shelves)
        if (height <= shelf.height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= pageSize)
            return Slot{pageIndex, std::exchange(shelf.used, shelf.used + width), shelf.top};

    const int shelfHeight = (height + 7) / 8 * 8;
    if (page.usedHeight + shelfHeight > pageSize)
        return {};
    page.shelves.push_back({page.usedHeight, shelfHeight, width});
    return Slot{pageIndex, 0, std::exchange(page.usedHeight, page.usedHeight + shelfHeight)};
}

int Atlas::AddPage(int width, int height, bool shared) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        LogError("***Atlas cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (shared) {
        const Bitmap white(whiteSize, whiteSize, {255, 255, 255, 255});
        const SDL_Rect corner{0, 0, whiteSize, whiteSize};
        SDL_UpdateTexture(texture, &corner, white.pixels.data(), whiteSize * sizeof(Pixel));
    }
    pages.push_back({.texture = texture, .size = Vec2(width, height), .shared = shared, .usedHeight = whiteSize});
    return static_cast<int>(pages.size()) - 1;
}

void Atlas::ClearIfOvergrown() {
    float pixels = 0;
    for (const Page& page : pages)
        pixels += page.size.x * page.size.y;
    if (pixels > mostPixels)
        Clear();
}

void Atlas::Clear() {
    for (const Page& page : pages)
        SDL_DestroyTexture(page.texture);
    pages.clear();
    pictures.clear();
    glyphs.clear();
    lastSharedPage = -1;
}

} // namespace flonk
