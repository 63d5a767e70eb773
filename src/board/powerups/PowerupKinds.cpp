// What each powerup does with the player's tap.
#include "board/Board.h"
#include "board/Spot.h"
#include "board/powerups/PowerupDirector.h"
#include "board/zap/Pellet.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

// Makes a zap item of the powerup's own name on the tapped item. The two combine, or the new one goes off alone.
class ItemCombinePowerupDirector : public PowerupDirector {
public:
    using PowerupDirector::PowerupDirector;

private:
    void NotifyItemClick(Ref<Item> item) override {
        if (!item->IsZappable() || !item->ZapDestroysItem() || item->spot->SuppressItemDrag() ||
            item->GetColor().empty()) {
            board->PlaySoundBuzzer();
            return;
        }
        const VoidDelegate finish = BeginEffect(&Board::SetNeedCascade);
        const Ref<Item> zapItem =
            board->CreateSpotItem(item->col, item->row, powerupName, ChooseColor(*item), false, "", true, true);
        board->SpotCombineItemsImmediate(zapItem, item->col, item->row, finish);
    }

    std::string ChooseColor(const Item& tapped) const {
        const bool isLevelColor = std::ranges::count(board->GetItemColors(), tapped.GetColor()) > 0;
        if (isLevelColor || !ItemThemeManager::ItemRequiresColorAttribute(powerupName))
            return tapped.GetColor();
        return board->GetRandomItemColor();
    }
};

class ItemZapPowerupDirector : public PowerupDirector {
public:
    using PowerupDirector::PowerupDirector;

private:
    void NotifyItemClick(Ref<Item> item) override {
        if (item->IsZappable())
            board->ZapSpotItem(item->col, item->row, BeginEffect(&Board::SetNeedCascade));
        else
            board->PlaySoundBuzzer();
    }
};

// Swaps any two items, near or far. A pellet marks each of them.
class ItemSwapPowerupDirector : public PowerupDirector {
public:
    using PowerupDirector::PowerupDirector;

private:
    void NotifyItemClick(Ref<Item> item) override {
        if (!CanSwap(item)) {
            board->PlaySoundBuzzer();
        } else if (!sourcePellet) {
            sourcePellet = Mark(*item);
        } else if (item->GetCell() == Cell{sourcePellet->GetCol(), sourcePellet->GetRow()}) {
            CleanUp();
        } else if (!CanSwap(board->GetSpotItem(sourcePellet->GetCol(), sourcePellet->GetRow()))) {
            // The first item has been claimed meanwhile, as by a bug on its way to it.
            board->PlaySoundBuzzer();
        } else {
            targetPellet = Mark(*item);
            board->SpotsSwapItemsImmediate(sourcePellet->GetCol(), sourcePellet->GetRow(), item->col, item->row,
                                           BeginEffect(&Board::SetNeedMatch));
        }
    }

    void CleanUp() override {
        for (const Ref<Pellet>& pellet : {sourcePellet, targetPellet})
            if (pellet)
                board->DestroyPellet(pellet);

        // The mark may have held up the end of the last move.
        if (sourcePellet.IsReadable() && !targetPellet.IsReadable())
            board->SetNeedMatch();
    }

    Ref<Pellet> Mark(const Item& item) const { return board->CreatePellet(item.col, item.row, "", "gray", "normal"); }

    static bool CanSwap(const Ref<Item>& item) {
        return item && !item->IsDroppable() && item->IsDraggable() && !item->spot->SuppressItemDrag() &&
               !item->IsDibsTarget();
    }

    Ref<Pellet> sourcePellet;
    Ref<Pellet> targetPellet;
};

// A shuffle that finds no better deal costs nothing.
class ShufflePowerupDirector : public PowerupDirector {
public:
    using PowerupDirector::PowerupDirector;

private:
    void NotifyItemClick(Ref<Item>) override {
        // The first callback keeps this director alive.
        board->ShuffleItems([this, finish = BeginEffect(&Board::SetNeedMatch)](bool success) {
            if (success)
                finish();
            else
                Withdraw();
        });
    }
};

} // namespace

std::shared_ptr<PowerupDirector> PowerupDirector::Make(const std::string& name, Ref<Board> board) {
    if (name == "hzap" || name == "vzap" || name == "hvzap" || name == "dzap" || name == "azap" || name == "szap")
        return std::make_shared<ItemCombinePowerupDirector>(name, board);
    if (name == "itemzap")
        return std::make_shared<ItemZapPowerupDirector>(name, board);
    if (name == "swap")
        return std::make_shared<ItemSwapPowerupDirector>(name, board);
    if (name == "shuffle")
        return std::make_shared<ShufflePowerupDirector>(name, board);
    return nullptr;
}

} // namespace flonk
