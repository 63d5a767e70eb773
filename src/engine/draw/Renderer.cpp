#include "engine/draw/Renderer.h"

#include <typeinfo>

#include <SDL_render.h>

#include "engine/base/Guarded.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteMask.h"
#include "engine/scene/Scene.h"

namespace flonk {

const DrawList& Renderer::Paint() {
    atlas.ClearIfOvergrown();
    list.Clear();
    shown.clear();
    holesByDepth.clear();

    const Affine worldToPixels = Screen::CanvasToPixels() * Camera::Main().WorldToCanvas();
    Gather(Scene::Current().Root(), worldToPixels, 1);
    std::ranges::stable_sort(shown, {}, [](const Shown& entry) {
        return std::pair(entry.drawable->GetSortingLayer().depth, entry.drawable->GetSortingOrder());
    });

    for (const Shown& entry : shown) {
        Painter painter(list, atlas, {{}, Screen::Size()});
        painter.Concat(entry.toPixels);
        painter.Fade(entry.opacity);
        painter.CutOut(holesByDepth[entry.drawable->GetSortingLayer().depth]);
        Guarded("drawing", [&] { entry.drawable->Draw(painter); });
    }
    return list;
}

void Renderer::Gather(Node& node, const Affine& parentToPixels, float parentOpacity) {
    const float opacity = parentOpacity * node.DrawnOpacity();
    if (!node.IsShown() || opacity <= 0)
        return;
    Drawable* drawable = node.AsDrawable();
    const auto* mask = typeid(node) == typeid(SpriteMask) ? static_cast<SpriteMask*>(&node) : nullptr;
    if (!drawable && !mask && node.ChildCount() == 0)
        return;

    const Affine toPixels = (node.HasOwnSpace() ? Screen::CanvasToPixels() : parentToPixels) * node.DrawnToParent();
    if (drawable)
        shown.push_back({drawable, toPixels, opacity});
    if (mask)
        for (const SortingLayer& layer : mask->hiddenLayers)
            holesByDepth[layer.depth].push_back(toPixels.Apply(Rect::Around({}, mask->size)));
    for (const Ref<Node>& child : node.ChildList())
        Gather(*child, toPixels, opacity);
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
