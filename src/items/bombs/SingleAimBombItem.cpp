/*
 * Carries a bomb's settings between the extra string, the aim and the pellet flavour. SubclassInit
 * chooses the settings and UpdateConfig applies them, while GetPortrait reads the same string
 * without needing a bomb.
 */
#include "items/bombs/SingleAimBombItem.h"

#include "engine/draw/SpriteRenderer.h"
#include "items/shared/Configurable.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {

SingleAimBombItem::SingleAimBombItem(std::string flavor, std::string_view kindName, Reach reach)
    : AimedBombItem(std::move(flavor), kindName, reach, defaultOffset) {
    spriteRenderer->sprite = Sprite("items/" + this->flavor);
}

ItemPortrait SingleAimBombItem::GetPortrait(const std::string& flavor, const std::string& extra) {
    ExtraSpec spec;
    FromJson(extra, spec);
    // The picture turns against the sign of the offset: 90 gives -90. An offset that is not valid
    // gives an unturned icon.
    return ItemPortrait::Icon(flavor, static_cast<float>(IsValidOffset(spec.initOffset) ? -spec.initOffset : 0));
}

// With no settings, a bomb in play leaves everything to chance.
void SingleAimBombItem::SubclassInit(const std::string& extra) {
    UpdateConfig(extra.empty() && IsInPlay(*this) ? ExtraSpec{randomOffset, "random", ""}
                                                  : ParseItemExtraSpec<ExtraSpec>(extra, kindName));
}

void SingleAimBombItem::UpdateConfig(const ExtraSpec& spec) {
    Aim(spec.initOffset, spec.cabooseRotation);
    SetPelletFlavor(spec.pelletFlavor);
}

std::vector<SingleAimBombItem::ExtraSpec> SingleAimBombItem::GetLookSettings() {
    std::vector<ExtraSpec> looks;
    // Runs from 0 to 315 in steps of 45, which makes eight looks.
    for (int offset = 0; offset < 360; offset += 45)
        looks.push_back({.initOffset = offset});
    return looks;
}

} // namespace flonk
