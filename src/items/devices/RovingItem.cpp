/*
 * Keeps the colour, stages and pictures that the roving devices share. Configure settles the body
 * colour and stage count, AnswersToMatchAt tests a match against that colour, and CountTrip uses
 * up a stage and may draw a new colour. The pictures hang on the chassis, so whatever turns it
 * must then call KeepNumeralUpright.
 */
#include "items/devices/RovingItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"

namespace flonk {

RovingItem::RovingItem(std::string flavor) : StagedItem(std::move(flavor), 0) {
    chassis = Add("chassis");
    bodySpriteRenderer = AddPicture("bodySpriteRenderer", "", 2, chassis);
    decalSpriteRenderer = AddPicture("decalSpriteRenderer", "items/decal", 3, chassis);
    decalSpriteRenderer->SetScale(0.4f);
    stageSpriteRenderer = AddPicture("stageSpriteRenderer", "", 4, chassis);
    stageSpriteRenderer->SetScale(0.46f);
}

void RovingItem::Configure(const std::string& newBodyColor, unsigned stageCount) {
    isRandomBodyColor = newBodyColor == "random";
    bodyColor = isRandomBodyColor || Board::IsBaseItemColor(newBodyColor) ? newBodyColor : defaultBodyColor;
    // In edit mode the colour stays as it was set, so "random" can be read back. In play it
    // becomes a real colour at once.
    if (!board->IsEditModeActive())
        bodyColor = isRandomBodyColor ? GetRandomBodyColor() : board->GetColorScrambleMapping(bodyColor);
    UpdateBodyColorSprite();
    SetStageCount(stageCount);
}

void RovingItem::SubclassClone(Item& clone) {
    auto& copy = static_cast<RovingItem&>(clone);
    copy.bodyColor = bodyColor;
    copy.UpdateBodyColorSprite();
    copy.chassis->SetRotation(chassis->Rotation());
    copy.KeepNumeralUpright();
    StagedItem::SubclassClone(clone);
}

// One that no other of its kind wears, as long as that leaves a choice.
std::string RovingItem::GetRandomBodyColor() const {
    // Leaving out its own colour makes a redraw a real change. Say the board has red, blue, green
    // and yellow, this one is red and another is blue: green and yellow are unworn, so one of them
    // is picked. Without yellow only green would be unworn, and the pick is from blue and green.
    Board::Colors others = board->GetItemColors();
    std::erase(others, bodyColor);
    Board::Colors unworn = others;
    for (const Ref<Item>& item : board->GetItemList("^" + flavor + "$"))
        std::erase(unworn, item.As<RovingItem>()->bodyColor);
    return Random::Pick(unworn.size() >= 2 ? unworn : others);
}

bool RovingItem::AnswersToMatchAt(Cell matched) const {
    if (IsZapAsyncing() || spot->SuppressItemZap())
        return false;
    const Ref<Item> item = board->GetSpotItem(matched);
    // An empty cell, or an item whose colour is not among the board's own, counts as a match for
    // any body colour.
    return bodyColor == defaultBodyColor || !item || item->GetColor() == bodyColor ||
           std::ranges::count(board->GetItemColors(), item->GetColor()) == 0;
}

void RovingItem::CountTrip() {
    if (IsStaged())
        SetStage(stage + 1);
    // Tested after the stage has moved on, so a last trip leaves the colour alone.
    if (isRandomBodyColor && !IsSpent()) {
        bodyColor = GetRandomBodyColor();
        UpdateBodyColorSprite();
    }
}

void RovingItem::ShowStage() {
    stageSpriteRenderer->sprite = NumeralSprite(GetStageCount());
    stageSpriteRenderer->color = Color::White();
    decalSpriteRenderer->SetActive(GetStageCount() > 0 && bodyColor != defaultBodyColor);
}

// A 6 must not be taken for a 9.
void RovingItem::KeepNumeralUpright() {
    // The numeral turns with the chassis, so a chassis at 30 needs a numeral at -30.
    stageSpriteRenderer->SetRotation(-chassis->Rotation());
}

} // namespace flonk
