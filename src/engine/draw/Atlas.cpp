#include "engine/draw/Atlas.h"

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <SDL_image.h>
#include <SDL_render.h>

#include "engine/base/Log.h"
#include "engine/draw/Font.h"

namespace flonk {
namespace {

constexpr int pageSize = 2048;
constexpr int largestShared = 1024;
constexpr int whiteSize = 4;
constexpr float mostPixels = 10.0f * pageSize * pageSize;

// Enough for every picture and glyph that a busy frame could ask for; older wishes are of pieces long gone.
constexpr std::size_t mostWishes = 256;

// How much finer a resolution may be and still be drawn reduced for good.
constexpr int finalStandInSteps = 2;

// The size takes the low 16 bits and the code point those above, so sizes must lie within 0 to
// 65535. 'A' (65) at 32 pixels gives 65 * 65536 + 32 = 4259872, which GlyphOf splits again.
std::uint64_t KeyOf(char32_t codePoint, int pixelSize) {
    return std::uint64_t{codePoint} << 16 | static_cast<std::uint16_t>(pixelSize);
}

std::pair<char32_t, int> GlyphOf(std::uint64_t key) {
    return {static_cast<char32_t>(key >> 16), static_cast<int>(key & 0xffff)};
}

// Filtering mixes in the colour of clear pixels too; giving them their neighbours' keeps a dark fringe away.
void BleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.At(x, y);
            if (pixel.a > 0)
                continue;
            // A neighbour must have some alpha to be taken. Pixels filled here keep alpha 0, so
            // they never pass their colour on, and the order of the scan does not matter.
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

// With its edges bled and a clear pixel all round; none for a file that cannot be read. Safe on any thread.
std::optional<Bitmap> Decode(const std::string& file) {
    auto bitmap = Bitmap::LoadPng(file);
    if (!bitmap)
        return {};
    BleedEdges(*bitmap);
    // Cropped repeats the nearest edge pixel beyond the bitmap, so a 100 by 50 picture becomes 102
    // by 52 with its own edge as the margin that Store leaves out. Bleeding comes first so that
    // the margin copies bled colours.
    return bitmap->Cropped(-1, -1, bitmap->width + 2, bitmap->height + 2);
}

} // namespace

// Decodes pictures away from the frame, the latest asked first, so that a large one costs a frame only its copying in.
class Atlas::Reader {
public:
    struct Done {
        PictureKey key;
        std::optional<Bitmap> bitmap;
        unsigned generation;
    };

    Reader() {
        IMG_Init(IMG_INIT_PNG); // once, here, rather than on first use on either thread
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Ask(PictureKey key, unsigned generation) {
        const std::scoped_lock lock(mutex);
        jobs.push_front({key, Sprite(key.first->path).AtFactor(key.second).File(), generation});
        // Both the worker and WaitUntilIdle wait on this one condition, so waking a single waiter
        // could wake the wrong one.
        changed.notify_all();
    }

    std::vector<Done> TakeDone() {
        const std::scoped_lock lock(mutex);
        return std::exchange(done, {});
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return jobs.empty() && !busy; });
    }

private:
    struct Job {
        PictureKey key;
        std::string file;
        unsigned generation;
    };

    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // When a stop is asked for, the wait returns whether jobs are left, so the thread still
        // decodes what is queued before it ends, and destroying the Reader waits for that.
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
            const Job job = jobs.front();
            jobs.pop_front();
            // Set under the same lock that took the job, and cleared under the one that stores its
            // result. An idle reader therefore has every result in done, which RefineAll relies
            // on.
            busy = true;
            lock.unlock();
            std::optional<Bitmap> bitmap = Decode(job.file);
            lock.lock();
            done.push_back({job.key, std::move(bitmap), job.generation});
            busy = false;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    std::vector<Done> done;
    bool busy = false;
    std::jthread thread; // last, so that it has stopped before the rest goes
};

Atlas::Atlas(SDL_Renderer* renderer) : renderer(renderer) {}

Atlas::~Atlas() {
    // Joins the thread before the textures go. The renderer must outlive the atlas, because SDL
    // destroys a renderer's textures along with it.
    reader.reset();
    Clear();
}

const AtlasRegion* Atlas::Find(Sprite sprite) {
    const PictureKey key{sprite.GetPicture(), sprite.Factor()};
    // An entry without a region counts as found too: a picture that failed to read gives null from
    // then on and is not tried again until Clear.
    if (const auto found = pictures.find(key); found != pictures.end())
        return Use(found->second);
    if (readsAhead) {
        Preload(sprite);
        return Use(pictures.at(key));
    }
    if (const StandIn standIn = StandInFor(key); standIn.region) {
        if (!standIn.isFinal)
            AddWish({.picture = key});
        return Use(*standIn.region);
    }
    ++counts.drawn;
    return Use(Read(key));
}

const AtlasRegion* Atlas::Find(char32_t codePoint, int pixelSize) {
    const GlyphKey key = KeyOf(codePoint, pixelSize);
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return Use(found->second);
    if (readsAhead) {
        Preload(codePoint, pixelSize);
        return Use(glyphs.at(key));
    }
    if (const AtlasRegion* standIn = StandInFor(key)) {
        AddWish({.glyph = key});
        return Use(*standIn);
    }
    ++counts.drawn;
    return Use(Read(key));
}

void Atlas::Preload(Sprite sprite) {
    if (const PictureKey key{sprite.GetPicture(), sprite.Factor()}; sprite && !pictures.contains(key)) {
        Read(key);
        ++counts.preloaded;
    }
}

void Atlas::Preload(char32_t codePoint, int pixelSize) {
    if (const GlyphKey key = KeyOf(codePoint, pixelSize); !glyphs.contains(key)) {
        Read(key);
        ++counts.preloaded;
    }
}

void Atlas::Refine(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    KeepWhatIsDecoded();
    bool hasRead = false;
    // Time counts only once a glyph has been read. Handing a picture over is cheap and does not
    // set hasRead, so even with 0 seconds the pictures ahead of the first glyph are passed on,
    // that glyph is read, and then the loop stops.
    while (!waiting.empty() && (!hasRead || std::chrono::duration<double>(Clock::now() - start).count() < seconds)) {
        const Wish wish = waiting.front();
        waiting.pop_front();
        wished.erase(wish);
        if (wish.picture.first) {
            // The wish has left wished, so decoding now keeps the same picture from being asked
            // for twice.
            if (!pictures.contains(wish.picture) && decoding.insert(wish.picture).second) {
                if (!reader)
                    reader = std::make_unique<Reader>();
                reader->Ask(wish.picture, generation);
            }
        } else if (!glyphs.contains(wish.glyph)) {
            Read(wish.glyph);
            ++counts.refined;
            hasRead = true;
        }
    }
}

void Atlas::RefineAll() {
    while (!waiting.empty() || !decoding.empty()) {
        Refine(HUGE_VAL);
        if (reader)
            reader->WaitUntilIdle();
        KeepWhatIsDecoded();
    }
}

void Atlas::KeepWhatIsDecoded() {
    if (!reader)
        return;
    for (const Reader::Done& done : reader->TakeDone())
        if (done.generation == generation && decoding.erase(done.key) && !pictures.contains(done.key)) {
            Keep(done.key, done.bitmap);
            ++counts.refined;
        }
}

// A page a quarter the height of the others is made four times as fast, and holds what a scene reads later.
void Atlas::KeepRoom(float share) {
    const auto last = std::ranges::find_if(pages.rbegin(), pages.rend(), &Page::shared);
    // Counts only rows below the last shelf. At a share of 0.1 the limit is 204.8 rows, so a full
    // page used down to 1900 has 148 left and gets a successor. A new small page has 508 of 512
    // rows free, so a share above 508 / 2048, about 0.248, would add a page on each call.
    if (last != pages.rend() && last->size.y - static_cast<float>(last->usedHeight) < share * pageSize)
        AddPage(pageSize, pageSize / 4, true);
}

const std::optional<AtlasRegion>& Atlas::Read(PictureKey key) {
    return Keep(key, Decode(Sprite(key.first->path).AtFactor(key.second).File()));
}

const std::optional<AtlasRegion>& Atlas::Keep(PictureKey key, const std::optional<Bitmap>& decoded) {
    // The entry is made even when decoding failed, so the error is logged once rather than on each
    // Find. Map entries do not move, so pointers from Find hold until Clear.
    std::optional<AtlasRegion>& region = pictures[key];
    if (decoded)
        region = Store(*decoded);
    else
        LogError("***Sprite cannot be read: {}", Sprite(key.first->path).AtFactor(key.second).Name());
    return region;
}

const std::optional<AtlasRegion>& Atlas::Read(GlyphKey key) {
    std::optional<AtlasRegion>& region = glyphs[key];
    const auto [codePoint, pixelSize] = GlyphOf(key);
    const auto [bitmap, topLeft] = Font::Rasterize(codePoint, pixelSize);
    // A blank glyph keeps an empty entry and stays out of glyphSizes, which is why StandInFor can
    // dereference whatever size it finds there.
    if (!bitmap.pixels.empty()) {
        region = Store(PadGlyph(bitmap));
        // Runs from bottom left to top right, grown by the one clear pixel that Store leaves in
        // the region. A 10 by 12 glyph thus covers 12 by 14, the same as its uv.
        region->extent = Rect{topLeft - Vec2(0, bitmap.height), topLeft + Vec2(bitmap.width, 0)}.Grown(1);
        region->pixelSize = pixelSize;
        glyphSizes[codePoint].insert(pixelSize);
    }
    return region;
}

// The nearest finer resolution looks best reduced; failing that, the nearest coarser one.
Atlas::StandIn Atlas::StandInFor(PictureKey key) const {
    const AtlasRegion* coarser = nullptr;
    // The map sorts by picture and then by factor, so this walks one picture's resolutions
    // upwards. Wanting 3 with 1, 2 and 5 there gives 5, which is final as 5 - 3 = 2; with 6 in
    // place of 5 the wish remains; with only 1 and 2 it gives 2.
    for (auto at = pictures.lower_bound({key.first, INT_MIN}); at != pictures.end() && at->first.first == key.first;
         ++at)
        if (at->second) {
            if (at->first.second > key.second)
                return {&*at->second, at->first.second - key.second <= finalStandInSteps};
            coarser = &*at->second;
        }
    return {coarser, false};
}

const AtlasRegion* Atlas::StandInFor(GlyphKey key) const {
    const auto [codePoint, pixelSize] = GlyphOf(key);
    const auto sizes = glyphSizes.find(codePoint);
    if (sizes == glyphSizes.end() || sizes->second.empty())
        return nullptr;
    // The smallest size not below the wanted one, or else the largest there is: of 16, 24 and 48,
    // wanting 20 gives 24 and wanting 60 gives 48.
    auto size = sizes->second.lower_bound(pixelSize);
    if (size == sizes->second.end())
        --size;
    return &*glyphs.at(KeyOf(codePoint, *size));
}

void Atlas::AddWish(const Wish& wish) {
    // A glyph's wish has a null picture, which is never in decoding. A repeated wish keeps its old
    // place in the queue.
    if (decoding.contains(wish.picture) || !wished.insert(wish).second)
        return;
    waiting.push_front(wish);
    if (waiting.size() > mostWishes) {
        wished.erase(waiting.back());
        waiting.pop_back();
    }
}

const AtlasRegion* Atlas::Use(const std::optional<AtlasRegion>& region) {
    return region ? Use(*region) : nullptr;
}

const AtlasRegion* Atlas::Use(const AtlasRegion& region) {
    // Pages with a single large picture have no white corner, so White must not be sent to one.
    if (pages[region.page].shared)
        lastSharedPage = region.page;
    return &region;
}

AtlasRegion Atlas::White() {
    if (lastSharedPage < 0)
        lastSharedPage = AddPage(pageSize, pageSize, true);
    // The middle of the 4 by 4 corner, 2 pixels in, where linear filtering meets nothing but
    // white. Both uv corners are the same point.
    const Vec2 middle = Vec2(whiteSize / 2.0f) / pages[lastSharedPage].size;
    return {lastSharedPage, {middle, middle}};
}

// The outermost pixels are a margin for the filter, and no part of the region.
AtlasRegion Atlas::Store(const Bitmap& padded) {
    // Reserve may add a page and so move the vector's elements; the page reference is taken only
    // afterwards.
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
    // Cannot fail: at most 1024 by 1024 is asked of a new page with 2044 rows free.
    return *ReserveOn(AddPage(pageSize, pageSize, true), width, height);
}

std::optional<Atlas::Slot> Atlas::ReserveOn(int pageIndex, int width, int height) {
    Page& page = pages[pageIndex];
    if (!page.shared)
        return {};
    for (Shelf& shelf : page.shelves)
        if (height <= shelf.height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= page.size.x)
            return Slot{pageIndex, std::exchange(shelf.used, shelf.used + width), shelf.top};

    // Rounded up to a multiple of 8, so that nearly equal heights share a shelf: 20 opens one of
    // 24.
    const int shelfHeight = (height + 7) / 8 * 8;
    if (page.usedHeight + shelfHeight > page.size.y)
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
    // Shelves start below the white corner, so nothing is packed over it.
    pages.push_back({.texture = texture, .size = Vec2(width, height), .shared = shared, .usedHeight = whiteSize});
    return static_cast<int>(pages.size()) - 1;
}

void Atlas::ClearIfOvergrown() {
    // Ten full pages of four-byte pixels, 160 MiB, are still allowed; anything beyond that clears
    // the atlas.
    if (Bytes() > mostPixels * sizeof(Pixel))
        Clear();
}

std::vector<Sprite> Atlas::PicturesRead() const {
    std::vector<Sprite> read;
    for (const auto& [key, region] : pictures)
        if (region)
            read.push_back(Sprite(key.first->path).AtFactor(key.second));
    return read;
}

double Atlas::Bytes() const {
    double pixels = 0;
    for (const Page& page : pages)
        pixels += page.size.x * page.size.y;
    return pixels * sizeof(Pixel);
}

void Atlas::Clear() {
    for (const Page& page : pages)
        SDL_DestroyTexture(page.texture);
    pages.clear();
    pictures.clear();
    glyphs.clear();
    glyphSizes.clear();
    waiting.clear();
    wished.clear();
    decoding.clear(); // what the reader still brings is of an older generation
    lastSharedPage = -1;
    ++generation;
}

std::set<int> Atlas::GlyphSizes() const {
    std::set<int> sizes;
    for (const auto& [codePoint, drawn] : glyphSizes)
        sizes.insert(drawn.begin(), drawn.end());
    return sizes;
}

} // namespace flonk
