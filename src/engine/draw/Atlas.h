#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/Rect.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace flonk {

struct AtlasRegion {
    int page = 0;
    Rect uv;     // min is the picture's bottom left
    Rect extent; // of a glyph: in pixels around the pen
};

// Packs pictures and glyphs onto a few large textures as they are first drawn, so that a frame is a few batches.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}
    ~Atlas() { Clear(); }
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // None for a picture that cannot be read, and for a blank glyph.
    const AtlasRegion* Find(Sprite sprite);
    const AtlasRegion* Find(char32_t codePoint, int pixelSize);

    // A white spot for plain shapes, on the page last used, so that they join its batch.
    AtlasRegion White();

    SDL_Texture* Texture(int page) const { return pages[page].texture; }

    // Call between frames. Resizing the window leaves pictures of every size behind.
    void ClearIfOvergrown();
    void Clear();

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    struct Page {
        SDL_Texture* texture;
        Vec2 size;
        bool shared;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };

    struct Slot {
        int page;
        int x;
        int y;
    };

    AtlasRegion Store(const Bitmap& padded);
    Slot Reserve(int width, int height);
    std::optional<Slot> ReserveOn(int page, int width, int height);
    int AddPage(int width, int height, bool shared);
    const AtlasRegion* Use(const std::optional<AtlasRegion>& region);

    SDL_Renderer* renderer;
    std::vector<Page> pages;
    int lastSharedPage = -1;
    std::map<std::pair<const Picture*, int>, std::optional<AtlasRegion>> pictures;
    std::unordered_map<std::uint64_t, std::optional<AtlasRegion>> glyphs;
};

} // namespace flonk
