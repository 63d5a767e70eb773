#include "engine/draw/Renderer.h"

#include <chrono>
#include <cmath>
#include <tuple>
#include <typeinfo>

#include <SDL_render.h>

#include "engine/Engine.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/PreloadAsks.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteMask.h"
#include "engine/scene/Scene.h"

namespace flonk {

namespace {

// What a frame may spend on reading the glyphs that others stood in for.
constexpr double refineSeconds = 0.001;

// What a frame after a scene's first may spend on reading ahead of it.
constexpr double aheadSeconds = 0.002;

// Pictures read later go on the last page, or on one opened ahead while the scene opens, never in play.
constexpr float roomKept = 0.25f;

// Large enough to stand in for every smaller size, reduced.
constexpr int standInGlyphSize = 48;

} // namespace

const DrawList& Renderer::Paint() {
    atlas.ClearIfOvergrown();
    const bool isNewScene = paintedRoot != &Scene::Current().Root();
    const bool isCleared = readGeneration != atlas.Generation();
    const bool opens = readsAhead && (isNewScene || isCleared || readAsks != PreloadAsks::LatestSerial());
    paintedRoot = &Scene::Current().Root();
    // A scene that asks, as a level does, is played from its first frame on; any other is shown first.
    bool atOnce = false;
    if (opens) {
        if (isNewScene || isCleared)
            aheadSteps.clear();
        atOnce = PlanWhatIsAsked(isNewScene || isCleared);
        if (atOnce)
            ReadAheadFor(HUGE_VAL);
    }
    const unsigned drawnBefore = atlas.Counts().drawn;
    // The buffers keep their room from frame to frame.
    list.Clear();
    shown.clear();
    for (auto& [depth, holes] : holesByDepth)
        holes.clear();

    const Affine worldToPixels = Screen::CanvasToPixels() * Camera::Main().WorldToCanvas();
    Gather(Scene::Current().Root(), worldToPixels, 1);
    // The place in the tree breaks ties, as a stable sort would, without the buffer that one takes.
    std::ranges::sort(shown, {}, [](const Shown& entry) { return std::tuple(entry.depth, entry.order, entry.place); });

    const Rect screen{{}, Screen::Size()};
    const auto noHoles = holesByDepth.end();
    auto holes = noHoles;
    for (const Shown& entry : shown) {
        if (holes == noHoles || holes->first != entry.depth)
            holes = holesByDepth.find(entry.depth);
        Painter painter(list, atlas, screen);
        painter.Concat(entry.toPixels);
        painter.Fade(entry.opacity);
        if (holes != noHoles)
            painter.CutOut(holes->second);
        Guarded("drawing", [&] { entry.drawable->Draw(painter); });
    }

    if (const unsigned late = atlas.Counts().drawn - drawnBefore; !opens && late > 0 && Engine::IsDeveloperMode())
        Log("Renderer read {} pictures or glyphs while drawing a frame of {}", late, Scene::Current().Name());
    if (opens) {
        PlanReadingAhead();
        if (atOnce)
            ReadAheadFor(HUGE_VAL);
    } else if (readsAhead) {
        ReadAheadFor(aheadSeconds);
    }
    atlas.Refine(refineSeconds);
    return list;
}

// What a scene's first frame leaves to be read ahead: the families of what it drew, what the scene holds hidden, the
// digits at each size of text, and a page with room for the rest.
void Renderer::PlanReadingAhead() {
    aheadSteps.push_back([this] { ReadFamilies(); });
    aheadSteps.push_back([this] { Rehearse(); });
    aheadSteps.push_back([this] { ReadCountingCharacters(); });
    aheadSteps.push_back([this] { atlas.KeepRoom(roomKept); });
}

// At least one step; a step may leave more steps at the front.
void Renderer::ReadAheadFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const unsigned generation = atlas.Generation();
    do {
        if (aheadSteps.empty() || atlas.Generation() != generation)
            return;
        const std::function<void()> step = std::move(aheadSteps.front());
        aheadSteps.pop_front();
        step();
    } while (std::chrono::duration<double>(Clock::now() - start).count() < seconds);
}

// A step for each picture and character asked since the last time, or for all of them. True when one of those asks is
// to be read before the frame.
bool Renderer::PlanWhatIsAsked(bool all) {
    bool atOnce = false;
    const float worldPixels = (Screen::CanvasToPixels() * Camera::Main().WorldToCanvas()).Scale().x;
    const float canvasPixels = Screen::CanvasToPixels().Scale().x;
    for (const auto& [asker, ask] : PreloadAsks::Current()) {
        if (!all && ask.serial <= readAsks)
            continue;
        atOnce = atOnce || !ask.afterShowing;
        const float drawnPixelsPerPixel = ask.space == Preload::Space::World ? worldPixels / 100 : canvasPixels;
        for (const Sprite sprite : ask.sprites) {
            const int least = sprite.ForStretch(drawnPixelsPerPixel).Factor();
            const int most = sprite.ForStretch(drawnPixelsPerPixel * ask.largest).Factor();
            for (int factor = least; factor <= most; ++factor)
                aheadSteps.push_back([this, sprite = sprite.AtFactor(factor)] { atlas.Preload(sprite); });
        }
        for (const char32_t codePoint : ask.characters)
            aheadSteps.push_back([this, codePoint] { atlas.Preload(codePoint, standInGlyphSize); });
    }
    readAsks = PreloadAsks::LatestSerial();
    readGeneration = atlas.Generation();
    return atOnce;
}

// Once the opening frame has drawn its texts, a count in any of them can change without a frame's wait.
void Renderer::ReadCountingCharacters() {
    const std::set<int> sizes = atlas.GlyphSizes();
    for (const auto& [asker, ask] : PreloadAsks::Current())
        for (const char32_t codePoint : ask.atEverySize)
            for (const int size : sizes)
                atlas.Preload(codePoint, size);
}

// A piece that the opening shows may later show the rest of its family: its other stages, turns and frames. A step
// for each picture.
void Renderer::ReadFamilies() {
    std::set<std::string> names;
    for (const Sprite sprite : atlas.PicturesRead())
        for (const Sprite member : sprite.Family())
            if (names.insert(member.Name()).second)
                aheadSteps.push_front([this, member] { atlas.Preload(member); });
}

// Paints what the scene holds hidden (cards, panels, marks that show later) into a list that is thrown away, so that
// they find their pictures and glyphs there at the size they will be drawn. A step for each piece; one that has gone
// in the meantime is skipped.
void Renderer::Rehearse() {
    shown.clear();
    Gather(Scene::Current().Root(), Screen::CanvasToPixels() * Camera::Main().WorldToCanvas(), 1, true);
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry)
        aheadSteps.push_front([this, node = Ref<Node>(entry->node), toPixels = entry->toPixels] {
            if (!node)
                return;
            DrawList rehearsal;
            const Atlas::ReadingAhead readingAhead(atlas);
            Painter painter(rehearsal, atlas, Rect{{}, Screen::Size()}.Grown(4 * Screen::Size().y));
            painter.Concat(toPixels);
            Guarded("drawing ahead", [&] { node->AsDrawable()->Draw(painter); });
        });
    shown.clear();
}

void Renderer::Gather(Node& node, const Affine& parentToPixels, float parentOpacity, bool hiddenToo) {
    const float opacity = hiddenToo ? 1 : parentOpacity * node.DrawnOpacity();
    if (!hiddenToo && (!node.IsShown() || opacity <= 0))
        return;
    Drawable* drawable = node.AsDrawable();
    const auto* mask = typeid(node) == typeid(SpriteMask) ? static_cast<SpriteMask*>(&node) : nullptr;
    if (!drawable && !mask && node.ChildCount() == 0)
        return;

    const Affine toPixels = (node.HasOwnSpace() ? Screen::CanvasToPixels() : parentToPixels) * node.DrawnToParent();
    if (drawable)
        shown.push_back({drawable, &node, toPixels, opacity, drawable->GetSortingLayer().depth,
                         drawable->GetSortingOrder(), static_cast<unsigned>(shown.size())});
    if (mask)
        for (const SortingLayer& layer : mask->hiddenLayers)
            holesByDepth[layer.depth].push_back(toPixels.Apply(Rect::Around({}, mask->size)));
    // The tree holds its children, and nothing is freed while it is walked.
    for (const Ref<Node>& child : node.ChildList())
        Gather(child.Unchecked(), toPixels, opacity, hiddenToo);
}

void Renderer::Submit() {
    const Pixel background = ToPixel(Camera::Main().backgroundColor);
    SDL_SetRenderDrawColor(device, background.r, background.g, background.b, 255);
    SDL_RenderClear(device);

    static_assert(sizeof(DrawList::PackedVertex) == sizeof(SDL_Vertex));
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = atlas.Texture(batch.page);
        SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                           batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount);
    }
}

void Renderer::Present() {
    SDL_RenderPresent(device);
}

Bitmap Renderer::Capture() {
    Paint();
    if (atlas.RefinesWaiting() > 0) {
        atlas.RefineAll();
        Paint();
    }
    return DrawOffScreen(RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y), [this] { Submit(); });
}

Bitmap Renderer::Resample(const Bitmap& source, int width, int height, bool smooth) {
    SDL_Surface* surface = source.AsSurface();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    Bitmap resampled = DrawOffScreen(width, height, [&] { SDL_RenderCopy(device, texture, nullptr, nullptr); });
    SDL_DestroyTexture(texture);
    return resampled;
}

Bitmap Renderer::DrawOffScreen(int width, int height, const VoidDelegate& draw) {
    SDL_Texture* target = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        LogError("***Renderer cannot draw off screen: {}", SDL_GetError());
        return {};
    }
    Bitmap bitmap(width, height);
    SDL_SetRenderTarget(device, target);
    draw();
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * sizeof(Pixel));
    SDL_SetRenderTarget(device, nullptr);
    SDL_DestroyTexture(target);
    return bitmap;
}

} // namespace flonk
