/*
 * Runs a bomb whose colour slots stand for the zaps it can still take. A bomb in play draws its
 * slots at init; each zap then hides one picture, erases that slot and goes on to the base class.
 * A match leaves its colour in nextZapItemColor before it zaps the bomb's own spot, and
 * SafetyWrappedZap picks it up there; an empty colour means any other zap. Slots and stage have to
 * move together, since sound and pulse go by the stage.
 */
#include "items/bombs/ComboBombItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

constexpr int comboScoreValue = 10000;
constexpr int maxSlotsOfOneColor = 2;
constexpr Color editItemColor{0.43f, 0.43f, 0.43f, 0.9f};
constexpr float slotDistance = 0.185f; // from the middle, in cells
constexpr float slotSize = 0.27f;

struct StagePulse {
    Color from;
    Color to;
    float rate;
};

// From the first slot taken to the last, the pulse grows brighter and quicker.
constexpr StagePulse stagePulses[] = {
    {{0.6f, 0.3f, 0.3f, 1}, {0.6f, 0.6f, 0.3f, 1}, 0.85f},
    {{0.7f, 0.2f, 0.2f, 1}, {0.7f, 0.7f, 0.2f, 1}, 1},
    {{0.8f, 0.1f, 0.1f, 1}, {0.8f, 0.8f, 0.1f, 1}, 1.25f},
    {{1, 0, 0, 1}, {1, 1, 0, 1}, 1.5f},
};

} // namespace

ComboBombItem::ComboBombItem(std::string flavor, std::string_view kindName, BombPattern pattern)
    : PatternBombItem(std::move(flavor), kindName, pattern, slotCount, comboScoreValue) {
    spriteRenderer->sprite = Sprite("items/combobomb/" + this->flavor);
    for (int place = 0; place < slotCount; ++place) {
        const Ref<SpriteRenderer> picture = AddPicture("itemSpriteRenderer", "items/color/white", 1);
        // The places lie on the diagonals, at 45, 135, 225 and 315 degrees. The index of a picture
        // is the place that a Slot stores.
        picture->SetPosition(Direction(45 + 90.0f * place) * slotDistance);
        picture->SetScale(slotSize);
        picture->color = editItemColor;
        itemSpriteRenderers[place] = picture;
    }
}

void ComboBombItem::SubclassInit(const std::string& extra) {
    PatternBombItem::SubclassInit(extra);
    if (IsInPlay(*this))
        DrawSlots();
}

void ComboBombItem::DrawSlots() {
    Board::Colors candidates = board->GetItemColors();
    std::vector<int> freePlaces{0, 1, 2, 3};
    while (!freePlaces.empty()) {
        const std::string drawn = Random::Pick(candidates);
        slots.push_back({drawn, Random::Take(freePlaces)});
        // The count includes the slot just added, so a colour drops out on its second draw: after
        // red, blue, red, no more red can come. Four slots therefore need at least two candidate
        // colours.
        if (std::ranges::count(slots, drawn, &Slot::color) == maxSlotsOfOneColor)
            std::erase(candidates, drawn);
    }
    for (const Slot& slot : slots)
        ShowSlot(slot);
}

void ComboBombItem::ShowSlot(const Slot& slot) {
    SpriteRenderer& picture = *itemSpriteRenderers[slot.place];
    if (const Sprite piece = GameManager::GetItemThemeManager().GetActiveThemeItemSmallColorSprite(slot.color)) {
        picture.sprite = piece;
        // White leaves the theme's picture untinted. Without such a picture, the plain white one
        // from the constructor is tinted in the slot's colour instead.
        picture.color = Color::White();
    } else {
        picture.color = ItemThemeManager::GetColorClassFromString(slot.color);
    }
}

void ComboBombItem::SubclassClone(Item& clone) {
    PatternBombItem::SubclassClone(clone);
    auto& copy = dynamic_cast<ComboBombItem&>(clone);
    copy.slots = slots;
    for (int place = 0; place < slotCount; ++place)
        CopyLook(*itemSpriteRenderers[place], *copy.itemSpriteRenderers[place]);
}

std::vector<std::string> ComboBombItem::GetSlotColors() const {
    std::vector<std::string> colors;
    for (const Slot& slot : slots)
        colors.push_back(slot.color);
    return colors;
}

bool ComboBombItem::NeedsMatchColor(const std::string& matchColor) const {
    return std::ranges::count(slots, matchColor, &Slot::color) > 0;
}

// The zap arrives before the board's call returns, so the colour need only be remembered for that long.
void ComboBombItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    const std::string matchColor = GetLevelColorAt(*board, {matchCol, matchRow});
    if (!IsZappable() || spot->SuppressItemZap() || !NeedsMatchColor(matchColor))
        return done();
    nextZapItemColor = matchColor;
    ZapOwnSpot(*this, std::move(done));
    // If the zap never reached the bomb, the colour must not stay behind, or a later zap from
    // elsewhere would pass for this match.
    nextZapItemColor.clear();
}

void ComboBombItem::SafetyWrappedZap(VoidDelegate done) {
    const std::string matchColor = std::exchange(nextZapItemColor, {});
    const auto taken = matchColor.empty() ? slots.begin() + Random::Index(slots.size())
                                          : std::ranges::find(slots, matchColor, &Slot::color);
    // A colour without a slot leaves both the slots and the stage as they are.
    if (taken == slots.end())
        return done();

    // The picture has to be hidden before the erase, which makes taken invalid. GetStage still
    // gives the count before this zap, so the first slot sounds with 0 and the last with 3.
    itemSpriteRenderers[taken->place]->SetActive(false);
    slots.erase(taken);
    board->PlaySoundComboBombItem(GetStage());
    PatternBombItem::SafetyWrappedZap(std::move(done));
}

Color ComboBombItem::GetFlashColor() const {
    // Needs a stage of at least 1, which BombItem::SubclassUpdate checks before it asks for the
    // colour. Stage 4 reads the last entry, index 3.
    const StagePulse& pulse = stagePulses[GetStage() - 1];
    return Lerp(pulse.from, pulse.to, Pulse(pulse.rate));
}

} // namespace flonk
