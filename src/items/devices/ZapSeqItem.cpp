/*
 * Shows one entry of a sequence, a zap flavour with a colour, on a flap, and fires that flavour's
 * pattern when zapped. The flap then folds away, and after a cooldown, or at once through a
 * caboose, the next entry turns in. itemTupleList holds what is left of the current pass and
 * refills when it runs out. Two held callbacks double as the state of the flap: squishDoneCallback
 * is held while it folds away, unsquishDoneCallback while it opens, and SubclassUpdate moves the
 * tilt and releases them. isCooling lasts from the zap until the next entry is fully open.
 */
#include "items/devices/ZapSeqItem.h"

#include "board/Board.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/KindTraits.h"
#include "items/shared/Turner.h"

namespace flonk {
namespace {

constexpr float cooldownFatigueFactor = 1.5f;
constexpr float edgeOn = 90;
// Each step covers only part of the remaining angle, so the tilt would creep toward its goal
// without this margin to end it.
constexpr float turnTolerance = 2;

} // namespace

ZapSeqItem::ZapSeqItem() : Configurable("zapseq") {
    spriteRenderer->sprite = Sprite("items/zapseq/frame");
    flap = Add("flap");
    currItemSpriteRenderer = AddPicture("currItemSpriteRenderer", "", 1, flap);
    currItemSpriteRenderer->SetScale(0.7f);
    currOverlaySpriteRenderer = AddPicture("currOverlaySpriteRenderer", "", 2, flap);
    currOverlaySpriteRenderer->SetScale(0.62f);
}

void ZapSeqItem::UpdateConfig(const ExtraSpec& spec) {
    config = spec;
    if (config.itemFlavorSeq.empty())
        config.itemFlavorSeq = ExtraSpec::defaultItemFlavorSeq;
    if (config.itemColorSeq.empty())
        config.itemColorSeq = ExtraSpec::defaultItemColorSeq;

    // The editor gets a fixed picture; the sequence isn't started there.
    if (board->IsEditModeActive())
        return ShowEntry({"randomitem", "symbol"});
    // Entries left from the old settings would otherwise play out first.
    itemTupleList.clear();
    AdvanceSeqItem();
}

void ZapSeqItem::SubclassClone(Item& clone) {
    auto& copy = static_cast<ZapSeqItem&>(clone);
    copy.itemTupleList = itemTupleList;
    copy.currItem = currItem;
    copy.ShowEntry(currItem);
    copy.flap->SetActive(!isCooling);
}

void ZapSeqItem::BeginPass() {
    const std::vector<std::string> flavors = Text::Split(config.itemFlavorSeq, ',');
    std::vector<std::string> colors = Text::Split(config.itemColorSeq, ',');
    // Fits the colours to the flavours: three flavours with only "red" become red, random, random,
    // and surplus colours are dropped. Random ones are drawn anew for each pass.
    colors.resize(flavors.size(), "random");
    for (std::size_t index = 0; index < flavors.size(); ++index) {
        const std::string entryColor = board->GetColorScrambleMapping(colors[index]);
        itemTupleList.push_back({flavors[index], entryColor == "random" ? board->GetRandomItemColor() : entryColor});
    }
    // Shuffled only after pairing, so each flavour keeps its colour.
    if (config.isRandomSeq)
        Random::Shuffle(itemTupleList);
}

void ZapSeqItem::AdvanceSeqItem() {
    // Refills on demand, not when the last entry is taken: with three entries, the fourth call
    // begins the new pass.
    if (itemTupleList.empty())
        BeginPass();
    currItem = itemTupleList.front();
    itemTupleList.erase(itemTupleList.begin());
    ShowEntry(currItem);
}

void ZapSeqItem::ShowEntry(const Entry& entry) {
    GameManager::GetItemThemeManager().SetItemRendererSprite(entry.flavor, entry.color, currItemSpriteRenderer,
                                                             currOverlaySpriteRenderer);
}

bool ZapSeqItem::CanMatchWithItem(Ref<Item> targetItem) const {
    return !isCooling && targetItem && targetItem->MatchesColor(currItem.color);
}

void ZapSeqItem::CollectPattern(MultiZapManager& collector, std::string_view operation) const {
    const std::string& pattern = currItem.flavor;
    if (pattern == "azap")
        return collector.PreZapArea(1, "slow");
    if (pattern == "dzap")
        return collector.PreZapDiagCross(0);

    // "hzap" takes the row, "vzap" the column and "hvzap" both. An unknown flavour gets the row as
    // well, with a line in the log.
    if (pattern != "vzap")
        collector.PreZapHVCross(true, false, 0);
    if (pattern == "vzap" || pattern == "hvzap")
        collector.PreZapHVCross(false, true, 0);
    else if (pattern != "hzap")
        Log("ZapSeqItem.{} doesn't have a case for item {}, defaulting to hzap", operation, pattern);
}

void ZapSeqItem::SafetyWrappedZap(VoidDelegate done) {
    if (isCooling)
        return done();
    board->IncItemZapCount(this);

    MultiZapManager blast(board, this);
    CollectPattern(blast, "SafetyWrappedZap");
    // Set before the blast goes off, so another zap that reaches this item meanwhile ends at the
    // check above.
    isCooling = true;
    // Each zap makes the wait half as long again: 1.5 times the base, then 2.25, until a caboose
    // resets it. Dividing by the game speed halves the wait at speed 2.
    cooldownDeltaTime *= cooldownFatigueFactor;
    cooldownEndTime = Time::Now() + cooldownDeltaTime / GameManager::GetSpeed();

    const VoidDelegate turnAway = Held([this, done] {
        // The empty callback still marks the flap as folding, and leaves room for a caboose to add
        // its own. done doesn't wait for the fold.
        SquishSeqItem({});
        done();
    });
    blast.WhenPreZapDone(
        Held([this, cells = blast.GetItemPosList(), turnAway] { board->ZapSpotItemList(cells, turnAway); }));
}

void ZapSeqItem::SafetyWrappedCaboose(VoidDelegate done) {
    const auto advance = [this, done] {
        TurnInNextEntry([this, done] {
            cooldownDeltaTime = cooldownBaseDeltaTime;
            done();
        });
    };
    // Three cases: an open flap is folded first; one already folding after a zap gets the next
    // step attached to that fold; otherwise the next entry comes in directly.
    if (!isCooling)
        SquishSeqItem(advance);
    else if (squishDoneCallback.IsHeld() && !squishDoneCallback.HasCall())
        squishDoneCallback.Hold(advance);
    else
        advance();
}

// A turn asked for while the last one still holds a callback lets that callback go at once.
void ZapSeqItem::SquishSeqItem(VoidDelegate doneCallback) {
    if (squishDoneCallback.HasCall()) {
        Log("ZapSeqItem.SquishSeqItem called when callback already set; short-circuiting old callback");
        // Taken out before it is called, so the old callback isn't still held while it runs.
        squishDoneCallback.Take()();
    }
    squishDoneCallback.Hold(std::move(doneCallback));
}

void ZapSeqItem::UnsquishSeqItem(VoidDelegate doneCallback) {
    if (unsquishDoneCallback.HasCall()) {
        Log("ZapSeqItem.UnsquishSeqItem called when callback already set; short-circuiting old callback");
        unsquishDoneCallback.Take()();
    }
    board->PlaySoundZapSeqItem();
    unsquishDoneCallback.Hold(std::move(doneCallback));
}

// The new entry may complete a match.
void ZapSeqItem::TurnInNextEntry(VoidDelegate done) {
    // The entry changes while the flap is edge-on and hidden, so the swap isn't seen.
    AdvanceSeqItem();
    UnsquishSeqItem([this, done] {
        board->SetNeedMatch();
        // CanMatchWithItem refuses while this is set, so the match asked for above needs it
        // cleared.
        isCooling = false;
        done();
    });
}

// The entry that fired must be out of sight first, or its late turning away would take the new one with it.
bool ZapSeqItem::HasCooled() const {
    // The check on the opening flap matters because isCooling stays true until it is open; without
    // it each update would skip to yet another entry.
    const bool isAtRest = !IsZapCombining() && !squishDoneCallback.IsHeld() && !unsquishDoneCallback.IsHeld();
    return isCooling && isAtRest && Time::IsReached(cooldownEndTime) && !board->IsPlayerMoveDone();
}

void ZapSeqItem::SubclassUpdate() {
    if (HasCooled())
        TurnInNextEntry({});

    if (squishDoneCallback.IsHeld()) {
        if (TiltToward(edgeOn))
            squishDoneCallback.Release();
    } else if (unsquishDoneCallback.IsHeld() && TiltToward(0)) {
        unsquishDoneCallback.Release();
    }
}

// True once there.
bool ZapSeqItem::TiltToward(float degrees) {
    // Judged before the step: a tilt that reaches 88.5 now snaps to 90 and reports true on the
    // next update.
    const bool isThere = std::abs(degrees - tilt) <= turnTolerance;
    const float rate = Turner::deviceRate.base + GameManager::GetSpeed() * Turner::deviceRate.perGameSpeed;
    tilt = isThere ? degrees : Lerp(tilt, degrees, rate * Time::fixedStep);
    // The cosine fakes the turn by flattening the flap, from full height at 0 degrees to nothing
    // at 90.
    flap->SetScale({1, std::cos(Radians(tilt))});
    flap->SetActive(tilt < edgeOn);
    return isThere;
}

std::vector<ZapSeqItem::ExtraSpec> ZapSeqItem::GetLookSettings() {
    std::vector<ExtraSpec> looks;
    // Shows each flavour once and each colour once, rather than every pairing.
    for (const std::string& zapItem : ColoredZapItems())
        looks.push_back({zapItem, "random"});
    looks.push_back({"szap", "white"});
    for (const std::string& color : Board::GetBaseItemColors())
        looks.push_back({"hzap", color});
    return looks;
}

} // namespace flonk
