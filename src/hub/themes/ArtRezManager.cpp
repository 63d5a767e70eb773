/*
 * Chooses a resolution step from the screen size at construction and swaps sprites for variants
 * that many steps from the one they hold. The setters all go through GetRezSprite, which leaves
 * the search to Counterpart. Nothing records what has been swapped, so a second pass over the same
 * picture can step it again.
 */
#include "hub/themes/ArtRezManager.h"

#include "engine/base/Log.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace flonk {
namespace {

constexpr float basePpu = 100;

// The shorter side decides, so turning the screen changes nothing. 1.5 pixels per canvas unit give
// step 1, 2.5 give 2, and less than 1.5 gives 0.
int StepFor(Vec2 screenPixels) {
    const float pixelsPerCanvasUnit = std::min(screenPixels.x, screenPixels.y) / Screen::canvasHeight;
    return pixelsPerCanvasUnit >= 2.5f ? 2 : pixelsPerCanvasUnit >= 1.5f ? 1 : 0;
}

// Tries the full step, then ever shorter ones down to the shortest that is worth a swap.
Sprite Counterpart(Sprite sprite, int step, int shortestStep) {
    if (!sprite || step == 0)
        return sprite;
    // The first try comes before the length test, so a step of 1 is tried even when shortestStep
    // is 2. From 3 with shortestStep 2 it tries 3 and 2; from -2 with 1 it tries -2 and -1.
    do {
        if (const Sprite found = sprite.AtFactor(sprite.Factor() + step))
            return found;
        step += step > 0 ? -1 : 1;
    } while (std::abs(step) >= shortestStep);
    return sprite;
}

} // namespace

ArtRezManager::ArtRezManager(Vec2 screenPixels) : rezDelta(StepFor(screenPixels)) {}

int ArtRezManager::GetRezFactorPpu(int rezFactor) {
    // Each factor doubles the density: -2 gives 25, 0 gives 100 and 2 gives 400, all exact, so the
    // cast drops nothing.
    return std::abs(rezFactor) <= 2 ? static_cast<int>(std::ldexp(basePpu, rezFactor)) : 0;
}

Sprite ArtRezManager::GetRezSprite(Sprite sprite) const {
    return Counterpart(sprite, rezDelta, 1);
}

namespace {

// A node's own picture is swapped once for itself and once more as one of the tree's pictures, so with finer
// variants at hand it moves a step further than those below it. FindAll lists only what is below the node.
template <typename Picture, typename SetOne>
void SetOwnAndBelow(const Ref<Node>& node, const SetOne& setOne) {
    if (!node)
        return;
    // setOne has to accept null, since the node itself may have no such picture.
    const Ref<Picture> own = node.As<Picture>();
    setOne(own);
    setOne(own);
    for (const Ref<Picture>& picture : node->FindAll<Picture>())
        setOne(picture);
}

} // namespace

Sprite ArtRezManager::GetRezSprite(Sprite sprite, int extraRezDelta) const {
    // The two deltas are added first: 1 and -1 cancel and return the sprite untouched, while 2 and
    // 1 try 3, then 2, but not 1.
    return Counterpart(sprite, rezDelta + extraRezDelta, 2);
}

void ArtRezManager::SetArraySprites(std::vector<Sprite>& sprites) const {
    for (Sprite& sprite : sprites)
        sprite = GetRezSprite(sprite);
}

void ArtRezManager::SetImageRezSprite(const Ref<Image>& image) const {
    if (image)
        image->SetSprite(GetRezSprite(image->GetSprite()));
}

void ArtRezManager::SetImageArrayRezSprites(const std::vector<Ref<Image>>& images) const {
    for (const Ref<Image>& image : images)
        SetImageRezSprite(image);
}

void ArtRezManager::SetImageChildrenRezSprites(const Ref<Node>& node) const {
    SetOwnAndBelow<Image>(node, [this](const Ref<Image>& image) { SetImageRezSprite(image); });
}

void ArtRezManager::SetRendererRezSprite(const Ref<SpriteRenderer>& renderer) const {
    if (renderer)
        renderer->sprite = GetRezSprite(renderer->sprite);
}

void ArtRezManager::SetRendererArrayRezSprites(const std::vector<Ref<SpriteRenderer>>& renderers) const {
    for (const Ref<SpriteRenderer>& renderer : renderers)
        SetRendererRezSprite(renderer);
}

void ArtRezManager::SetRendererChildrenRezSprites(const Ref<Node>& node) const {
    SetOwnAndBelow<SpriteRenderer>(node,
                                   [this](const Ref<SpriteRenderer>& renderer) { SetRendererRezSprite(renderer); });
}

float ArtRezManager::GetImageActualPPU(const Image& image) const {
    const Vec2 pixels = Screen::CanvasToPixels().Apply(image.CanvasBounds()).Size();
    const float actual = std::max(pixels.x, pixels.y);
    const Sprite sprite = image.GetSprite();
    Log("GetImageActualPPU {} apd {} spd {}", sprite.Name(), actual, sprite.PixelsPerUnit());
    return actual;
}

} // namespace flonk
