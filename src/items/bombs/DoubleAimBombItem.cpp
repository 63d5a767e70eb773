/*
 * Adds a second direction to the aimed bomb, kept as a clockwise distance from the first, so that
 * turning one turns both. Settings go through UpdateConfig, where Spread picks the picture for
 * that distance and Aim sets the angle. dirDelta keeps the value as set, for GetConfig, while
 * spriteDeltaAngle holds the one that picture and blast use.
 */
#include "items/bombs/DoubleAimBombItem.h"

#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/shared/Configurable.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

std::string PictureName(const std::string& flavor, int dirDelta) {
    return fmt::format("items/{}{}", flavor, dirDelta);
}

} // namespace

DoubleAimBombItem::DoubleAimBombItem(std::string flavor, std::string_view kindName, Reach reach)
    : AimedBombItem(std::move(flavor), kindName, reach, defaultOffset) {}

ItemPortrait DoubleAimBombItem::GetPortrait(const std::string& flavor, const std::string& extra) {
    ExtraSpec spec;
    if (!FromJson(extra, spec))
        spec = ExtraSpec::Default();
    // Values that are not valid fall back to the defaults here and not to chance, so the same
    // settings give the same portrait.
    const int delta = IsValidDirDelta(spec.dirDelta) ? spec.dirDelta : defaultDirDelta;
    const int angle = IsValidOffset(spec.initOffset) ? spec.initOffset : defaultOffset;
    return ItemPortrait().Add(PictureName(flavor, delta), static_cast<float>(-angle));
}

// With no settings, a bomb in play leaves everything to chance.
void DoubleAimBombItem::SubclassInit(const std::string& extra) {
    UpdateConfig(extra.empty() && IsInPlay(*this) ? ExtraSpec{randomDirDelta, randomOffset, "random", ""}
                                                  : ParseItemExtraSpec<ExtraSpec>(extra, kindName));
}

void DoubleAimBombItem::UpdateConfig(const ExtraSpec& spec) {
    dirDelta = spec.dirDelta;
    // In play, a distance that is not valid, such as 0 or 225, gives way to a random multiple of
    // 45; elsewhere it becomes 180.
    Spread(IsValidDirDelta(dirDelta) ? dirDelta : IsInPlay(*this) ? 45 * Random::Int(1, 5) : defaultDirDelta);
    Aim(spec.initOffset, spec.cabooseRotation);
    SetPelletFlavor(spec.pelletFlavor);
}

void DoubleAimBombItem::Spread(int delta) {
    spriteDeltaAngle = delta;
    spriteRenderer->sprite = Sprite(PictureName(flavor, delta));
}

void DoubleAimBombItem::SubclassClone(Item& clone) {
    AimedBombItem::SubclassClone(clone);
    dynamic_cast<DoubleAimBombItem&>(clone).Spread(spriteDeltaAngle);
}

std::vector<int> DoubleAimBombItem::GetCurrZapDirs() const {
    const int first = AimedBombItem::GetCurrZapDirs().front();
    // From 270 with a distance of 180, the second direction is 450 % 360 = 90.
    return {first, (first + spriteDeltaAngle) % 360};
}

std::vector<DoubleAimBombItem::ExtraSpec> DoubleAimBombItem::GetLookSettings() {
    std::vector<ExtraSpec> looks;
    for (int offset = 0; offset < 360; offset += 45)
        looks.push_back({.dirDelta = defaultDirDelta, .initOffset = offset});
    // 180 is left out, because the loop above already has it at offset 90. That makes 8 looks and
    // 3 more.
    for (int delta = 45; delta < 180; delta += 45)
        looks.push_back({.dirDelta = delta, .initOffset = defaultOffset});
    return looks;
}

} // namespace flonk
