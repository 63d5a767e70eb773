/*
 * Draws a trolley as a body with windows and two roof decals, and keeps its passengers in the
 * picture itself: a window that is active is a seat taken. Seat lights windows, IsFull reads them
 * and Empty frees them, with no separate count. Place moves the whole car and then turns the
 * decals back upright.
 */
#include "items/vehicles/TrolleyCar.h"

#include "foundation/SortingLayers.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/PelletBadge.h"
#include "items/shared/StagedItem.h"

namespace flonk {
namespace {

constexpr int carOrder = 10; // above the marks of the items that it runs over, and below its badge
constexpr float decalDiameter = 0.3f;
// With both decals shown, their centres are 0.16 above and below the middle, 0.32 apart, which
// leaves 0.02 between discs 0.3 across.
constexpr float decalSpread = 0.16f;
// One place for each window: the constructor reads it by index up to fillColorCount, so the two
// must grow together.
constexpr Vec2 windowPlaces[] = {{-0.145f, -0.23f}, {0.145f, -0.23f}, {-0.145f, 0},
                                 {0.145f, 0},       {-0.145f, 0.23f}, {0.145f, 0.23f}};

} // namespace

TrolleyCar::TrolleyCar() : SpriteRenderer(Sprite(bodySpriteName), layers::itemOverlays, carOrder) {
    const auto addPart = [this](std::string partName, std::string_view picture, int order) {
        return Add<SpriteRenderer>(std::move(partName), Sprite(picture), layers::itemOverlays, carOrder + order);
    };
    for (unsigned index = 0; index < fillColorCount; ++index) {
        windowSpriteRenderers[index] = addPart("windowSpriteRenderer", "items/trolley/window", 1);
        windowSpriteRenderers[index]->SetPosition(windowPlaces[index]);
    }
    stageDecal = addPart("stageDecal", "items/decal", 2);
    stageDecal->color = Color::Gray(0.9f);
    stageDecal->SetScale(decalDiameter);
    stageSpriteRenderer =
        stageDecal->Add<SpriteRenderer>("stageSpriteRenderer", Sprite(), layers::itemOverlays, carOrder + 3);
    stageSpriteRenderer->SetScale(1.25f);
    pelletBadge = Add<PelletBadge>("pelletBadge", decalDiameter);
    Empty();
}

void TrolleyCar::Place(TrolleyPath::Placement placement) {
    SetWorldPosition(placement.position);
    Rotate(DeltaAngle(Rotation(), placement.rotation));
    // The decals turn against the car, so this must come after its own turn. At 90 degrees they
    // get -90 and stay readable.
    stageDecal->SetRotation(-Rotation());
    pelletBadge->SetRotation(-Rotation());
}

namespace {

void MovePictures(Node& node, const SortingLayer& to) {
    if (Drawable* picture = node.AsDrawable())
        picture->SetSortingLayer(to);
    // Goes on through nodes that draw nothing, as their children may be pictures.
    for (const Ref<Node>& child : node.ChildList())
        MovePictures(*child, to);
}

} // namespace

void TrolleyCar::SetRiding(bool isRiding) {
    MovePictures(*this, isRiding ? layers::effects : layers::itemOverlays);
}

void TrolleyCar::ShowDecals(unsigned stageCount, const std::string& pelletFlavor) {
    stageSpriteRenderer->sprite = StagedItem::NumeralSprite(stageCount);
    stageDecal->SetActive(stageCount > 0);
    pelletBadge->Show(pelletFlavor);

    // Read only after both decals have been shown or hidden. One that is alone sits in the middle.
    const float spread = stageDecal->IsActive() && pelletBadge->IsActive() ? decalSpread : 0;
    stageDecal->SetPosition({0, spread});
    pelletBadge->SetPosition({0, -spread});
}

void TrolleyCar::Seat(const std::string& passengerColor, Vec2 from) {
    const auto freeAndNear = [from](const Ref<SpriteRenderer>& window) {
        // Pairs compare their first part first, and false is less than true, so a free window far
        // away wins over a lit one close by. Distance decides only among equals. With no free
        // window the nearest lit one would be recoloured, so the caller checks IsFull first.
        return std::pair(window->IsActive(), Distance(window->WorldPosition(), from));
    };
    const Ref<SpriteRenderer> window = std::ranges::min(windowSpriteRenderers, {}, freeAndNear);
    window->color = ItemThemeManager::GetColorClassFromString(passengerColor);
    window->SetActive(true);
}

bool TrolleyCar::IsFull() const {
    return std::ranges::all_of(windowSpriteRenderers, [](const auto& window) { return window->IsActive(); });
}

void TrolleyCar::Empty() {
    for (const Ref<SpriteRenderer>& window : windowSpriteRenderers)
        window->SetActive(false);
}

} // namespace flonk
