// The board's side of a zap: what is zapped, when, and who hears of it. What a zap does is the item's own business.
#include "board/BoardPlayState.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float zapDelayTimeFactor = 0.3f;

const char* TruthText(bool value) {
    return value ? "True" : "False";
}

ZapSpotItemSpec QueueForZap(const Ref<Spot>& spot) {
    ZapSpotItemSpec spec{spot, spot->GetItem()};
    if (spec.item && spec.item->IsZappable()) {
        spec.zapDestroysItem = spec.item->ZapDestroysItem();
        spec.itemQueuedForZap = true;
        spec.item->SetIsQueuedForZap();
    }
    return spec;
}

bool SetsOffSpecialItem(const ZapSpotItemSpec& spec) {
    return spec.itemQueuedForZap && spec.item->IsCombinable() && !spec.spot->SuppressItemZap();
}

// In an exchange the quicker item has arrived before the records change, and is still out of reach; and a car has
// driven on since a later zap marked the cell it stood on.
bool HasLeftItsSpot(const ZapSpotItemSpec& spec) {
    return spec.item->GetCell() != spec.spot->GetCell();
}

void LogOddRequest(const ZapSpotItemSpec& spec, bool destroysItem) {
    const Item& item = *spec.item;
    if (destroysItem != spec.zapDestroysItem)
        Log("Board.ZapSpec zapDestroysItem {} doesn't match zapspec {}", TruthText(destroysItem),
            TruthText(spec.zapDestroysItem));
    if (item.GetCell() != spec.spot->GetCell())
        Log("***Board.ZapSpec item pos does not match spot pos for spot {}, {} item {}, {} {} {}", spec.spot->GetCol(),
            spec.spot->GetRow(), item.col, item.row, item.flavor, item.color);
}

} // namespace

void Board::ZapSpotItem(int col, int row, VoidDelegate doneCallback) {
    ReleaseSpotFromTouch({col, row});
    const Ref<Item> item = GetSpotItem(col, row);
    if (!item || !item->IsZappable()) {
        doneCallback();
        return;
    }
    if (!item->SuppressItemZapSound())
        PlaySoundItemZap();
    ZapSpec({GetSpot(col, row), item, item->ZapDestroysItem()}, std::move(doneCallback));
}

void Board::ZapItem(Ref<Item> item, VoidDelegate doneCallback) {
    if (item)
        ReleaseSpotFromTouch(item->GetCell());
    if (!item || !item->IsZappable()) {
        if (item.IsReadable())
            Log("Board.ZapItem {} {} at {}, {} item not zapped because {}", item->flavor, item->color, item->col,
                item->row, item ? "item not zappable" : "null item");
        doneCallback();
        return;
    }
    if (!item->SuppressItemZapSound())
        PlaySoundItemZap();
    ZapSpec({item->spot, item, item->ZapDestroysItem()}, std::move(doneCallback));
}

void Board::ZapSpotItemList(CellList cells, VoidDelegate allDoneCallback, bool suppressDelayedZaps,
                            bool randomizeDelayedZaps) {
    std::vector<ZapSpotItemSpec> immediateZaps;
    double dueTime = Time::Now();
    while (!cells.empty()) {
        const bool inOrder = suppressDelayedZaps || !randomizeDelayedZaps;
        const auto next = cells.begin() + (inOrder ? 0 : Random::Index(cells.size()));
        const Cell cell = *next;
        cells.erase(next);

        ReleaseSpotFromTouch(cell);
        ZapSpotItemSpec spec = QueueForZap(GetSpot(cell));
        if (SetsOffSpecialItem(spec) && !std::exchange(suppressDelayedZaps, false)) {
            spec.delay = dueTime += zapDelayTimeFactor;
            AddDelayedZapSpec(spec);
        } else {
            immediateZaps.push_back(std::move(spec));
        }
    }
    RunZapSpecs(immediateZaps, std::move(allDoneCallback));
}

void Board::RunZapSpecs(const std::vector<ZapSpotItemSpec>& specs, VoidDelegate doneCallback) {
    if (!specs.empty())
        PlaySoundItemZap();
    const FanOut zaps(std::move(doneCallback));
    for (const ZapSpotItemSpec& spec : specs)
        ZapSpec(spec, zaps.Part());
    zaps.Close();
}

// Listeners hear of the zap before the item acts, and the grill wears after it has.
void Board::ZapSpec(ZapSpotItemSpec spec, VoidDelegate doneCallback) {
    const Ref<Item> item = spec.item;
    if (spec.spot->SuppressItemZap() || !item || !item->IsZappable() || !ItemSanityMapContains(item->id) ||
        HasLeftItsSpot(spec)) {
        if (item && spec.itemQueuedForZap)
            item->ClearIsQueuedForZap();
        WearGrill(spec.spot, std::move(doneCallback));
        return;
    }

    if (const int points = item->GetZapScoreValue(); points > 0)
        IncScore(points);
    const bool destroysItem = item->ZapDestroysItem();
    LogOddRequest(spec, destroysItem);
    if (destroysItem && !item->SuppressSpotZapOnDestroyItem())
        SetSpotZapped(spec.spot);

    IncActiveZapCount();
    const FanOut zap(Held([this, doneCallback] {
        DecActiveZapCount();
        doneCallback();
        AskAfterLastZap();
    }));
    if (destroysItem)
        NotifyZapListeners(item, zap.Part());
    item->Zap(Held([this, spot = spec.spot, itemDone = zap.Part()] { WearGrill(spot, itemDone); }));
    zap.Close();
}

// Whoever waits for a zap may wait for more, such as the pieces that its item charges, and a match pass that met
// the cells at work asked for nothing. So the last zap to end asks for the next pass itself.
void Board::AskAfterLastZap() {
    if (GetActiveZapCount() == 0)
        SetNeedCascade();
}

void Board::WearGrill(Ref<Spot> spot, VoidDelegate doneCallback) {
    if (const int points = spot->GetOnItemZapScoreValue(); points > 0) {
        IncScore(points);
        // A match pass that came while the grill was squeezing asked for nothing, so this asks in its place.
        spot->OnItemZap(Held([this, doneCallback] {
            doneCallback();
            ResumeInterruptedMove();
        }));
    } else {
        doneCallback();
    }
}

void Board::AddDelayedZapSpec(const ZapSpotItemSpec& spec) {
    spec.spot->SetBGColor(Color::White(), "fast");
    state->zaps.delayedZapList.push_back(spec);
    if (state->zaps.delayedZapList.size() == 1)
        delayedZapStateListeners.Notify(true);

    // Only the cascade state fires them, and whoever asked for this zap may have nothing more to ask for.
    if (GetActiveZapCount() == 0 && !IsMatching())
        SetNeedCascade();
}

void Board::CascadeZapDelayedItems(VoidDelegate doneCallback) {
    ZapState& zaps = state->zaps;
    std::vector<ZapSpotItemSpec> due;
    for (ZapSpotItemSpec& spec : std::exchange(zaps.delayedZapList, {})) {
        const bool isDue = Time::IsReached(spec.delay) || state->ending.endLevelInProgress;
        (isDue ? due : zaps.delayedZapList).push_back(std::move(spec));
    }
    if (due.empty()) {
        doneCallback();
        return;
    }

    zaps.isDelayedZapping = true;
    for (ZapSpotItemSpec& spec : due) {
        spec.spot->SetBGColor(Spot::restColor, "fast");
        if (spec.item)
            spec.spot = spec.item->spot; // a track car may have changed places with it
    }
    RunZapSpecs(due, Held([this, doneCallback] {
                    state->zaps.isDelayedZapping = false;
                    if (state->zaps.delayedZapList.empty())
                        delayedZapStateListeners.Notify(false);
                    doneCallback();
                }));
}

bool Board::IsDelayedZapping() const {
    return state->zaps.isDelayedZapping || !state->zaps.delayedZapList.empty();
}

int Board::GetActiveZapCount() const {
    return state->zaps.activeZapCount;
}

void Board::IncActiveZapCount() {
    if (++state->zaps.activeZapCount == 1)
        zapStateListeners.Notify(true);
}

void Board::DecActiveZapCount() {
    if (state->zaps.activeZapCount <= 0)
        Log("***Board.DecActiveZapCount tried to go negative");
    else if (--state->zaps.activeZapCount == 0)
        zapStateListeners.Notify(false);
}

void Board::AddZapListener(ZapListenerCallback listener) {
    state->zaps.zapListeners.Add(std::move(listener));
}

void Board::RemoveZapListener(const ZapListenerCallback& listener) {
    if (std::ranges::count(state->zaps.zapListeners.Copy(), listener) == 0)
        Log("Board.RemoveZapListenerItem attempt to remove nonexistent listener, ignored");
    state->zaps.zapListeners.Remove(listener);
}

void Board::NotifyZapListeners(Ref<Item> zapItem, VoidDelegate allDoneCallback) {
    const FanOut listeners(std::move(allDoneCallback));
    for (const ZapListenerCallback& listener : state->zaps.zapListeners.Copy())
        if (listener.IsAlive())
            listener(zapItem, listeners.Part());
    listeners.Close();
}

void Board::PlaySoundItemZap() {
    PlaySound(std::exchange(state->zaps.nextZapSoundIsSwap, false) ? "itemSwap" : "itemZap");
}

} // namespace flonk
