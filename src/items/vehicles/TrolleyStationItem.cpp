/*
 * Runs the platform where a trolley's passengers wait, and walks them to the car.
 * TransitionToActive settles the wanted colours and puts every slot in itemAvailList. A matching
 * zapped item or a zap of the station takes a slot out of that list, and Embark puts it in
 * itemEmbarkList with the callback that ends the zap. SubclassUpdate moves those passengers a step
 * at a time, hands the ones that arrive to the trolley and then calls back. While a pellet flies,
 * its slot is in neither list.
 */
#include "items/vehicles/TrolleyStationItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/PelletManager.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/shared/Pulse.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

constexpr auto stationSpritePrefix = "items/trolleystation/";
constexpr Color highlightColor{1, 0.79f, 0};
constexpr int slotOrder = 30; // above the trolley
constexpr float slotScale = 0.3f;

// In cells a second, and cells.
constexpr float itemMoveMinSpeed = 0.1f;
constexpr float itemMoveSpeedPerGameSpeed = 1.45f;
constexpr float itemMoveTolerance = 0.1f;

// Beside straight rails, and around the outside of a clockwise curve.
constexpr Vec2 straightPlaces[] = {{-0.35f, -0.3f}, {-0.35f, 0}, {-0.35f, 0.3f},
                                   {0.35f, -0.3f},  {0.35f, 0},  {0.35f, 0.3f}};
constexpr Vec2 curvePlaces[] = {{-0.35f, -0.32f}, {-0.36f, -0.02f}, {-0.33f, 0.33f},
                                {-0.11f, 0.11f},  {0.02f, 0.36f},   {0.32f, 0.35f}};

constexpr std::string_view looks[] = {"end", "thru", "cw", "ccw"};

} // namespace

TrolleyStationItem::TrolleyStationItem() : Configurable("trolleystation") {
    stationSpriteRenderer = AddPicture("stationSpriteRenderer", "", 0);
    for (Slot& slot : slots) {
        slot.picture = Add<SpriteRenderer>("slot", Sprite("items/decal"), layers::itemOverlays, slotOrder);
        slot.picture->SetScale(slotScale);
        slot.picture->SetActive(false);
    }
    SetLook("end");
}

ItemPortrait TrolleyStationItem::GetPortrait(const std::string& extra) {
    const ExtraSpec spec = ParseExtraSpec(extra);
    ItemPortrait portrait;
    for (ItemPortrait::Layer& layer :
         portrait.Add(stationSpritePrefix + spec.stationFlavor, spec.stationAngle).layers) {
        layer.tint = Color::Gray(0.5f);
        layer.isGround = true;
    }
    return portrait;
}

void TrolleyStationItem::UpdateConfig(const ExtraSpec& spec) {
    // The config is stored first because SetLook reads the angle from it. An unknown flavour stays
    // in the config but is drawn as an end.
    config = spec;
    const bool isKnown = std::ranges::count(looks, spec.stationFlavor) > 0;
    if (!isKnown)
        Log("TrolleyStation.UpdateConfig invalid station flavor {}", spec.stationFlavor);
    SetLook(isKnown ? spec.stationFlavor : "end");
}

void TrolleyStationItem::SetLook(std::string_view look) {
    stationSpriteRenderer->sprite = Sprite(stationSpritePrefix + std::string(look));
    stationSpriteRenderer->SetRotation(config.stationAngle);
    for (unsigned index = 0; index < fillColorCount; ++index) {
        // Both curves end in "cw". The counter-clockwise one mirrors the places, so slot 0 goes
        // from x -0.35 to 0.35 before the station's angle turns it.
        const Vec2 place = look.ends_with("cw") ? curvePlaces[index] : straightPlaces[index];
        slots[index].startPos = Rotated({look == "ccw" ? -place.x : place.x, place.y}, config.stationAngle);
    }
}

Sprite TrolleyStationItem::GetStationSprite() const {
    return stationSpriteRenderer->sprite;
}

void TrolleyStationItem::ToggleHightlightColor() {
    stationSpriteRenderer->color = stationSpriteRenderer->color == highlightColor ? Color::White() : highlightColor;
}

void TrolleyStationItem::ShareCellWith(TrolleyItem& owner) {
    SetParent(&owner, Keep::LocalPlace);
    SetPosition({0, 0});
    touchArea->SetActive(false);
}

void TrolleyStationItem::SubclassPreDestroy() {
    itemAvailList.clear();
    // The callbacks of passengers still on their way run now, as no later update will call them.
    // The list is emptied first, so that a callback finds none of them left in it.
    for (const Boarding& boarding : std::exchange(itemEmbarkList, {}))
        boarding.doneCallback();
}

void TrolleyStationItem::TransitionToActive(Ref<TrolleyItem> waitingTrolley, const FillColors& colors) {
    trolley = std::move(waitingTrolley);

    // It draws a colour that is none of its other wishes, nor the one that it drew last time.
    fillItemColors = colors;
    // The old draw has to stand among the wishes while the board picks. With red and random wanted
    // and blue drawn last, the station holds red and blue during the pick; if green comes, it ends
    // with red and green. The colours are copied afresh afterwards because this replacement uses
    // up the word "random". Several random slots share one draw.
    std::ranges::replace(fillItemColors, std::string("random"), randomItemColor);
    randomItemColor = board->GetRandomChargingColor(this);
    fillItemColors = colors;
    std::ranges::replace(fillItemColors, std::string("random"), randomItemColor);

    ResetItemSprites();
    itemAvailList.clear();
    for (unsigned index = 0; index < fillColorCount; ++index) {
        slots[index].picture->SetActive(true);
        itemAvailList.push_back(index);
    }
    // The shuffle makes the front of the list a random slot, which is what EmbarkRandomItem takes.
    Random::Shuffle(itemAvailList);
}

// Each slot shows the colour that it wants, back in its place, and pulses at a pace of its own.
void TrolleyStationItem::ResetItemSprites() {
    for (unsigned index = 0; index < fillColorCount; ++index) {
        Slot& slot = slots[index];
        slot.tint = ShowFillColor(*slot.picture, fillItemColors[index]);
        slot.pulseRate = Random::Float(0.8f, 1.4f);
        slot.picture->SetPosition(slot.startPos);
        slot.picture->SkipInterpolation();
    }
}

void TrolleyStationItem::TransitionToDormant() {
    itemAvailList.clear();
    for (const Slot& slot : slots)
        slot.picture->SetActive(false);
}

// The slot is taken before the pellet flies, so that no two items claim the same.
bool TrolleyStationItem::ConsumeZappedItem(Ref<Item> item, VoidDelegate done) {
    // Finds the first waiting slot of this colour in the order of service; another slot that wants
    // the same colour stays for the next item.
    const auto waiting =
        std::ranges::find(itemAvailList, item->GetColor(), [this](unsigned slot) { return fillItemColors[slot]; });
    if (waiting == itemAvailList.end())
        return false;
    const unsigned slot = *waiting;
    itemAvailList.erase(waiting);

    // A start station goes wherever its trolley has been put.
    const Ref<Spot> heldSpot = Parent() == trolley ? trolley->spot : spot;
    heldSpot->SetIsPreZapping();
    // The callback keeps the spot that was marked, so the same one is released even if the trolley
    // has another by the time the pellet lands.
    PelletManager charge(board, Held([this, heldSpot, slot, done] {
                             heldSpot->ClearIsPreZapping();
                             Embark(slot, done);
                         }));
    charge.AddPellet(item->col, item->row, slots[slot].picture->WorldPosition(), item->flavor, item->GetColor(),
                     "normal");
    return true;
}

void TrolleyStationItem::SafetyWrappedZap(VoidDelegate done) {
    // With nobody waiting, the call below runs done at once, so the zap still comes to an end.
    if (itemAvailList.empty())
        Log("TrolleyStation.SafetyWrappedZap called when not ready, ignored");
    EmbarkRandomItem(std::move(done));
}

void TrolleyStationItem::EmbarkRandomItem(VoidDelegate done) {
    if (itemAvailList.empty())
        return done();
    const unsigned slot = itemAvailList.front();
    itemAvailList.erase(itemAvailList.begin());
    Embark(slot, std::move(done));
}

void TrolleyStationItem::Embark(unsigned slot, VoidDelegate done) {
    // A pellet may land after the station has gone, when SubclassPreDestroy has already emptied
    // the list, so done has to run here.
    if (IsGone())
        return done();
    itemEmbarkList.push_back({slot, std::move(done)});
    board->PlaySoundItemCollect();
}

void TrolleyStationItem::SubclassUpdate() {
    for (const unsigned index : itemAvailList) {
        const Slot& slot = slots[index];
        slot.picture->color = Lerp(DimmedFillTint(slot.tint), slot.tint, Pulse(slot.pulseRate));
    }

    // The callbacks come last, since they may send further passengers.
    std::vector<Boarding> boarded;
    // The member is emptied and then refilled with those still walking: of three passengers with
    // one arrived, two go back.
    for (Boarding& boarding : std::exchange(itemEmbarkList, {}))
        (WalkToTrolley(slots[boarding.slot]) ? boarded : itemEmbarkList).push_back(std::move(boarding));
    for (const Boarding& boarding : boarded) {
        SpriteRenderer& picture = *slots[boarding.slot].picture;
        picture.SetActive(false);
        if (trolley)
            trolley->EmbarkItem(fillItemColors[boarding.slot], picture.WorldPosition());
        boarding.doneCallback();
    }
}

// True once there, or when there is nothing left to board.
bool TrolleyStationItem::WalkToTrolley(const Slot& slot) const {
    if (!trolley)
        return true;
    const float step = (itemMoveMinSpeed + GameManager::GetSpeed() * itemMoveSpeedPerGameSpeed) * Time::fixedStep;
    const Vec2 from = slot.picture->WorldPosition();
    const Vec2 to = trolley->GetCarPosition();
    // Each axis moves by up to the full step, so the shorter one is done first and the walk bends.
    // At speed 1 that is 1.55 cells a second, and a passenger 0.35 to the side of the car has 0.25
    // to cover before the tolerance lets it board.
    const Vec2 place{MoveTowards(from.x, to.x, step), MoveTowards(from.y, to.y, step)};
    slot.picture->SetWorldPosition(place);
    return std::abs(to.x - place.x) <= itemMoveTolerance && std::abs(to.y - place.y) <= itemMoveTolerance;
}

} // namespace flonk
