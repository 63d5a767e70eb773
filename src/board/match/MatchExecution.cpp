#include "board/Board.h"
#include "board/Spot.h"
#include "board/match/MatchTemplateManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/Item.h"

namespace flonk {
namespace {

// The zap item that a match has earned, from the moment of the match until its zaps have made room for it.
class Reward {
public:
    Reward(Board& board, const std::string& templateName, const MatchDesc& match, Cell anchor)
        : board(&board), templateName(templateName), cells(match.matchPosList),
          cell(ChooseCell(match.defaultSpecialItemPos.col < 0 ? anchor : match.defaultSpecialItemPos)) {
        const auto occupied = std::ranges::find_if(cells, [&](Cell at) { return bool(board.GetSpotItem(at)); });
        if (occupied != cells.end())
            color = board.GetSpotItem(*occupied)->GetColor();
    }

    // Lights up the cell, and keeps falling items out of it while the zaps run.
    void Reserve() {
        if (isPlaced || !SettleOn([this](Cell at) { return IsBeingVacated(at); }))
            return;
        if (board->AnyItemDibsOnSpot(cell.col, cell.row))
            return;
        isReserved = true;
        claimant = board->GetSpotItem(cell);
        board->GetSpot(cell)->SetBGColor(Color::White(), "fast");
        board->RegisterItemDibsOnSpot(claimant, cell.col, cell.row);
    }

    void Place() {
        isPlaced = true;
        if (isReserved) {
            board->GetSpot(cell)->SetBGColor(Spot::restColor, "fast");
            board->UnregisterItemDibsOnSpot(claimant, cell.col, cell.row);
        }
        if (!SettleOn([this](Cell at) { return !board->GetSpotItem(at); })) {
            // A match of pieces that all outlive their zap, such as shells, leaves no room, and earns nothing.
            Log("***MatchTemplate.ExecuteMatch {} found nowhere to put its special item so skipping it ", templateName);
            return;
        }

        board->PlaySoundItemCreate();
        const std::string flavor = MatchTemplateManager::GetSpecialItemFlavorFromMatchTemplateName(templateName);
        board->CreateSpotItem(cell.col, cell.row, flavor, color);
    }

private:
    // The first matched cell that the player's last drag touched, even if that was some cascades ago.
    Cell ChooseCell(Cell fallback) const {
        for (const Cell at : cells) {
            const Ref<Spot> spot = board->GetSpot(at);
            if (spot == board->GetLastTouchSourceSpot() || spot == board->GetLastTouchTargetSpot())
                return at;
        }
        return fallback;
    }

    bool IsBeingVacated(Cell at) const {
        const Ref<Item> item = board->GetSpotItem(at);
        return !item || item->IsQueuedForDestroy();
    }

    // Keeps the chosen cell if it is free, and else draws a matched cell that is. False when there is none.
    template <class Test>
    bool SettleOn(Test isFree) {
        if (isFree(cell))
            return true;
        CellList freeCells;
        std::ranges::copy_if(cells, std::back_inserter(freeCells), isFree);
        if (!freeCells.empty())
            cell = Random::Pick(freeCells);
        return !freeCells.empty();
    }

    Ref<Board> board;
    std::string templateName;
    CellList cells;
    Cell cell;
    std::string color;
    Ref<Item> claimant;
    bool isReserved = false;
    bool isPlaced = false;
};

} // namespace

void MatchTemplate::ExecuteMatch(int col, int row, const MatchDesc& matchDesc, Board& board, VoidDelegate done) const {
    if (!matchCreatesSpecialItem)
        return board.ZapSpotItemList(matchDesc.matchPosList, std::move(done), true, false);

    const auto reward = std::make_shared<Reward>(board, name, matchDesc, Cell{col, row});
    const auto placeReward = [reward, done = std::move(done)] {
        reward->Place();
        done();
    };
    board.ZapSpotItemList(matchDesc.matchPosList, placeReward, true, false);
    reward->Reserve();
}

} // namespace flonk
