/*
 * Peels a piece of three nested pictures by counting zaps in `stage`. ShowLayers derives the
 * visible pictures, their tints, the emblem and the matching colour from `stage` and layerColors,
 * so it has to run after either changes. A zap that leaves layers hides the outer picture, plays
 * an animation, and only then calls ShowLayers, which moves the colours outward.
 */
#include "items/pieces/ShellItem.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ColorEmblem.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

// While a layer flies off, the whole shell swells; with this, the innermost ends as large as the middle one was.
constexpr float innerSwell = 1.25f;

} // namespace

ShellItem::ShellItem() : Item("shellitem") {
    spriteRenderer->sprite = Sprite("items/shell/outer");
    layerSpriteRenderers = {spriteRenderer, AddPicture("middleSpriteRenderer", "items/shell/middle", 1, spriteRenderer),
                            AddPicture("innerSpriteRenderer", "items/shell/inner", 2, spriteRenderer)};
    emblem = Add<ColorEmblem>("emblem", spriteRenderer);
}

void ShellItem::InitColor() {
    if (!IsInPlay(*this))
        return;
    layerColors[0] = DrawSafeColor(*this);
    // Only the neighbour outside is passed on, so nothing here keeps the first and third layers
    // from sharing a colour.
    for (int layer = 1; layer < layerCount; ++layer)
        layerColors[layer] = DrawOtherColor(*board, layerColors[layer - 1]);
    spriteRenderer->SetRotation(Random::Float(0, 359));
    ShowLayers();
}

void ShellItem::ShowLayers() {
    // The last zap brings `stage` to 3, and the cap keeps the index at 2. At stage 1 the outer
    // picture shows colour 1, the middle one colour 2, and the inner one is off.
    const int outermost = std::min(stage, layerCount - 1);
    for (int place = 0; place < layerCount; ++place) {
        SpriteRenderer& picture = *layerSpriteRenderers[place];
        picture.enabled = outermost + place < layerCount;
        picture.SetScale(1);
        if (picture.enabled)
            picture.color = ItemThemeManager::GetColorClassFromString(layerColors[outermost + place]);
    }
    color = layerColors[outermost];
    emblem->Show(color);
}

void ShellItem::SubclassClone(Item& clone) {
    auto& copy = dynamic_cast<ShellItem&>(clone);
    copy.stage = stage;
    copy.layerColors = layerColors;
    copy.spriteRenderer->SetRotation(spriteRenderer->Rotation());
    copy.ShowLayers();
}

void ShellItem::SafetyWrappedZap(VoidDelegate done) {
    // Counted before the test: the zaps give 1, 2 and 3, and the third ends the shell.
    if (++stage >= layerCount) {
        board->PlaySoundItemZap();
        return PlayZapAnimation(std::move(done));
    }

    board->PlaySoundShellItem();
    spriteRenderer->enabled = false;
    emblem->sprite = {};
    layerSpriteRenderers.back()->SetScale(innerSwell);
    // `done` waits for ShowLayers, so whoever is called next finds the new outer colour in place.
    PlayRogroAnimation([this, done] {
        ShowLayers();
        done();
    });
}

} // namespace flonk
