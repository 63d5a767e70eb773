#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Image;
class Node;
class SpriteRenderer;

// Decides once, from the size of the screen, how many steps finer than its own resolution a picture should be, and
// swaps a sprite for that counterpart. Every resolution covers the same room. Most art needs no swapping, since the
// renderer picks a resolution for whatever it draws; this is for art that is known to be shown small or large.
class ArtRezManager {
public:
    explicit ArtRezManager(Vec2 screenPixels);

    int GetRezDelta() const { return rezDelta; }

    // Pixels per unit; 0 for a factor outside -2 to 2.
    static int GetRezFactorPpu(int rezFactor);

    // A sprite without a fitting counterpart comes back as it is.
    Sprite GetRezSprite(Sprite sprite) const;
    Sprite GetRezSprite(Sprite sprite, int extraRezDelta) const;

    // These swap the sprites in place; a missing image or renderer is passed over. The forms for a node and all
    // below it, hidden ones too, swap the node's own sprite first, and then again along with the rest.
    void SetArraySprites(std::vector<Sprite>& sprites) const;
    void SetImageRezSprite(const Ref<Image>& image) const;
    void SetImageArrayRezSprites(const std::vector<Ref<Image>>& images) const;
    void SetImageChildrenRezSprites(const Ref<Node>& node) const;
    void SetRendererRezSprite(const Ref<SpriteRenderer>& renderer) const;
    void SetRendererArrayRezSprites(const std::vector<Ref<SpriteRenderer>>& renderers) const;
    void SetRendererChildrenRezSprites(const Ref<Node>& node) const;

    // For looking into how sharp a picture is drawn: the pixels of the window that the image covers across, or
    // down if that is more. It logs them beside the picture's own pixels per unit.
    float GetImageActualPPU(const Image& image) const;

private:
    int rezDelta;
};

} // namespace flonk
