#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/base/Rect.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace flonk {

struct AtlasRegion {
    int page = 0;
    Rect uv;           // min is the picture's bottom left
    Rect extent;       // of a glyph: in pixels around the pen
    int pixelSize = 0; // of a glyph: the size it was drawn at, which may stand in for another
};

// What the atlas has read since it was made: a lasting tally, cheap enough to keep in every build.
struct AtlasCounts {
    unsigned drawn = 0;     // pictures and glyphs read on the frame that first drew them, with nothing to stand in
    unsigned preloaded = 0; // read ahead, before anything drew them
    unsigned refined = 0;   // read a little at a time, after another resolution or size stood in for them
};

// Packs pictures and glyphs onto a few large textures, so that a frame is a few batches. What is read ahead is
// there when first drawn. Otherwise a picture that is there at another resolution, or a glyph at another size, stands
// in for the one wanted, which is read later (`Refine`); only what is not there at all is read on the frame that draws
// it. A resolution up to two steps finer is drawn reduced for good: a piece that shrinks away is not read again at
// every size it passes.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // None for a picture that cannot be read, and for a blank glyph.
    const AtlasRegion* Find(Sprite sprite);
    const AtlasRegion* Find(char32_t codePoint, int pixelSize);

    // While it lasts, what is drawn is drawn ahead: read at once, no stand-ins, and counted as preloaded.
    class ReadingAhead {
    public:
        explicit ReadingAhead(Atlas& atlas) : atlas(atlas) { atlas.readsAhead = true; }
        ~ReadingAhead() { atlas.readsAhead = false; }
        ReadingAhead(const ReadingAhead&) = delete;
        ReadingAhead& operator=(const ReadingAhead&) = delete;

    private:
        Atlas& atlas;
    };

    // Reads what is not there yet.
    void Preload(Sprite sprite);
    void Preload(char32_t codePoint, int pixelSize);

    // Reads what others stood in for, the latest wanted first: glyphs until the time is spent, at least one, and
    // pictures on a thread of their own, which the atlas only copies in when they are ready.
    void Refine(double seconds);
    std::size_t RefinesWaiting() const { return waiting.size() + decoding.size(); }

    // Reads all that others stand in for, waiting for the pictures, as a screenshot must.
    void RefineAll();

    // Opens a small page while there is time, when the last has less than that share of a page's height free.
    void KeepRoom(float share);

    const AtlasCounts& Counts() const { return counts; }

    // Those that could be read.
    std::vector<Sprite> PicturesRead() const;

    // The memory of its textures.
    double Bytes() const;

    // The sizes of text that have been drawn since the atlas was last cleared.
    std::set<int> GlyphSizes() const;

    // Rises with every clearing, after which whatever was read ahead must be read again.
    unsigned Generation() const { return generation; }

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

    using PictureKey = std::pair<const Picture*, int>;
    using GlyphKey = std::uint64_t;
    class Reader;

    struct StandIn {
        const AtlasRegion* region = nullptr;
        bool isFinal = false; // good enough to keep
    };

    // A picture, or else a glyph.
    struct Wish {
        PictureKey picture{nullptr, 0};
        GlyphKey glyph = 0;
        auto operator<=>(const Wish&) const = default;
    };

    const std::optional<AtlasRegion>& Read(PictureKey key);
    const std::optional<AtlasRegion>& Read(GlyphKey key);
    const std::optional<AtlasRegion>& Keep(PictureKey key, const std::optional<Bitmap>& decoded);
    void KeepWhatIsDecoded();
    StandIn StandInFor(PictureKey key) const;
    const AtlasRegion* StandInFor(GlyphKey key) const;
    void AddWish(const Wish& wish);

    AtlasRegion Store(const Bitmap& padded);
    Slot Reserve(int width, int height);
    std::optional<Slot> ReserveOn(int page, int width, int height);
    int AddPage(int width, int height, bool shared);
    const AtlasRegion* Use(const std::optional<AtlasRegion>& region);
    const AtlasRegion* Use(const AtlasRegion& region);

    SDL_Renderer* renderer;
    std::vector<Page> pages;
    int lastSharedPage = -1;
    std::map<PictureKey, std::optional<AtlasRegion>> pictures;
    std::unordered_map<GlyphKey, std::optional<AtlasRegion>> glyphs;
    std::unordered_map<char32_t, std::set<int>> glyphSizes; // those that are there
    std::deque<Wish> waiting; // the latest wanted at the front; a long-gone wish falls off the back
    std::set<Wish> wished;
    std::set<PictureKey> decoding;  // handed to the reader
    std::unique_ptr<Reader> reader; // started when first needed
    AtlasCounts counts;
    unsigned generation = 0;
    bool readsAhead = false;
};

} // namespace flonk
