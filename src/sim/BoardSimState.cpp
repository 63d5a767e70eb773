/*
 * Takes a snapshot of the live board once, then lets one candidate after another be played on a
 * copy of it. The constructor records ground and pieces, builds the bit masks if the board fits
 * them, and ends in Reset, which brings back the starting position for each new candidate. Cells
 * hold bare pointers into livePieces and createdPieces, which own the pieces. Single cells change
 * through SetPiece, so that grid and bits stay in step, while Reset copies both together.
 */
#include "sim/BoardSimState.h"

#include "board/Board.h"
#include "board/Portal.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/blockers/GhostBlockerItem.h"

namespace flonk {
namespace {

// The portal may be null; portalSource then stays empty, which the cascade reads as no portal
// ending here.
SimGround Survey(Ref<Spot> spot) {
    const Ref<Portal> portal = spot->GetTargetPortal();
    return {.spot = spot,
            .isBlocker = spot->IsBlocker(),
            .isPassthru = spot->IsPassthru(),
            .holdsItemFast = spot->SuppressItemCascade(),
            .hasEmitter = spot->HasEmitter(),
            .portalSource = portal ? std::optional(portal->GetSource()) : std::nullopt};
}

// One letter for each kind in the debug log; a kind without one shows a question mark.
std::string DebugLetters(const Item& item) {
    static const std::map<std::string_view, char> flavorLetters{{"symbol", 's'},        {"hzap", 'h'},
                                                                {"vzap", 'v'},          {"hvzap", '+'},
                                                                {"azap", 'a'},          {"tzap", 't'},
                                                                {"szap", '*'},          {"dzap", 'x'},
                                                                {"blobitem", 'o'},      {"breakdownblocker", 'b'},
                                                                {"diagbomb", 'd'},      {"discitem", 'c'},
                                                                {"featheritem", 'f'},   {"locktranslucent", 'l'},
                                                                {"magnetitem", 'm'},    {"ranklebox", 'k'},
                                                                {"sneakyblocker", 'y'}, {"shellitem", 'e'},
                                                                {"staritem", 'r'},      {"zapfillgun", 'u'},
                                                                {"zapgun", 'z'}};
    // A piece without a playable colour gets w as its second letter: an hzap whose playable colour
    // begins with r prints as hr, one without as hw.
    const auto letter = flavorLetters.find(item.flavor);
    return {letter == flavorLetters.end() ? '?' : letter->second,
            IsPlayableColor(item.GetColor()) ? item.GetColor()[0] : 'w'};
}

} // namespace

// The order matters: KeepBits reads the ground and the snapshot that TakeSnapshot fills, and Reset
// copies the snapshotBits that KeepBits leaves behind.
BoardSimState::BoardSimState(Board& board, const CellList& excludeItemSpotList, bool isOpponent)
    : board(board), isOpponent(isOpponent), ground(board.GetBoardCols(), board.GetBoardRows()),
      snapshot(ground.Cols(), ground.Rows()) {
    TakeSnapshot(excludeItemSpotList);
    KeepBits();
    Reset();
}

BoardSimState::~BoardSimState() {
    DestroyCreatedItems();
}

void BoardSimState::TakeSnapshot(const CellList& excludeItemSpotList) {
    for (int col = 0; col < ground.Cols(); ++col) {
        for (int row = 0; row < ground.Rows(); ++row) {
            const Cell cell{col, row};
            ground[cell] = Survey(board.GetSpot(cell));
            hasPortals |= ground[cell].portalSource.has_value();
            const Ref<Item> item = ground[cell].spot->GetItem();
            // An item that is combining or about to be destroyed counts as an empty cell. A deque
            // does not move its elements when it grows at the end, so the pointer kept in the cell
            // stays good.
            if (item && !item->IsZapCombining() && !item->IsQueuedForDestroy())
                snapshot[cell].piece = &livePieces.emplace_back(Examine(item));
        }
    }
    // Only the cell's pointer is dropped; the piece stays in livePieces. Cells off the board are
    // passed over.
    for (const Cell cell : excludeItemSpotList)
        if (snapshot.Contains(cell))
            snapshot[cell].piece = nullptr;
}

SimPiece BoardSimState::Examine(Ref<Item> item) {
    SimPiece piece{.item = item,
                   .isZappable = item->IsZappable(),
                   .isCascadable = item->IsCascadable(),
                   .isDroppable = item->IsDroppable(),
                   .zapScore = item->GetZapScoreValue()};
    // Colours are numbered from 1 in the order they are first met, which keeps 0 free for pieces
    // that match nothing. If red comes first and blue second they get 1 and 2, and another red
    // finds its entry and keeps 1.
    if (piece.isZappable && item->IsMatchable())
        piece.matchColor = colorNumbers.try_emplace(item->GetColor(), colorNumbers.size() + 1).first->second;
    return piece;
}

// The bits cover boards of up to 32 by 32, which is every board there is; a larger one goes without.
void BoardSimState::KeepBits() {
    const int cols = ground.Cols();
    const int rows = ground.Rows();
    // One 32-bit word holds a whole row or column, so neither side may pass 32. Without the bits
    // the cascade reads the grid cell by cell.
    keepsBits = cols <= 32 && rows <= 32;
    if (!keepsBits)
        return;
    groundBits = {};
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            const SimGround& here = ground[{col, row}];
            const bool isOpen = !here.isBlocker && !here.isPassthru;
            // Each flag becomes one bit: at column 3, an open cell that does not hold its item
            // fast adds 1 shifted by 3, or 8, to its row's word.
            groundBits.fallGroundCols[row] |= (isOpen && !here.holdsItemFast ? 1u : 0u) << col;
            groundBits.slideGroundCols[row] |= (isOpen && !here.hasEmitter ? 1u : 0u) << col;
            groundBits.holdsFastRows[col] |= (here.holdsItemFast ? 1u : 0u) << row;
            groundBits.feedRows[col] |= (here.hasEmitter || here.portalSource ? 1u : 0u) << row;
            groundBits.blockerRows[col] |= (here.isBlocker ? 1u : 0u) << row;
            groundBits.passthruRows[col] |= (here.isPassthru ? 1u : 0u) << row;
        }
    }

    // The grid starts empty to agree with the cleared bits. The ground bits must be complete by
    // now, since SetPiece masks fallingCols with them.
    simSpots = Grid<BoardSimSpot>(cols, rows);
    bits = {};
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row)
            SetPiece({col, row}, snapshot[{col, row}].piece);
    snapshotBits = bits;
}

// Either cell may be empty; its null is carried across like a piece.
void BoardSimState::SwapItems(Cell a, Cell b) {
    SimPiece* piece = simSpots[a].piece;
    SetPiece(a, simSpots[b].piece);
    SetPiece(b, piece);
}

// Reads the snapshot and not the current grid, so earlier moves of the candidate make no
// difference. The source cell is left as it is.
void BoardSimState::PlaceSnapshotItem(Cell from, Cell to) {
    SetPiece(to, snapshot[from].piece);
}

void BoardSimState::Reset() {
    // Points every cell back at a live piece or null before createdPieces is cleared below, so
    // that no cell refers to a piece that is gone.
    simSpots = snapshot;
    bits = snapshotBits;
    // The list of counts is lifted out and put back, so the tally starts from zero but keeps the
    // list's memory.
    SimCounts zapCounts = std::move(tally.zapCounts);
    zapCounts.Clear();
    tally = {.zapCounts = std::move(zapCounts)};
    delayedZapPosList.clear();
    availZapFillGuns = board.GetActiveZapFillGunList();
    availGhostBlockers = board.GetActiveGhostBlockerList();
    std::erase_if(availGhostBlockers, [](const auto& ghost) { return ghost->GetTargetItemFlavor().empty(); });
    if (hiddenItems)
        std::exchange(hiddenItems, nullptr)->Destroy();
    createdPieces.clear();
    // The phase number moves on and is never set back, so a live piece that fired for the last
    // candidate can fire again for this one.
    BeginPhase();
}

// Each holder is set to null before it is destroyed, so a second call, such as the destructor's
// after an explicit one, finds nothing to do. Unlike Reset, this gives up the virtual items too,
// and the map is cleared so that none of them is handed out again.
void BoardSimState::DestroyCreatedItems() {
    for (Ref<Node>* holder : {&hiddenItems, &virtualItemHolder})
        if (*holder)
            std::exchange(*holder, nullptr)->Destroy();
    virtualItems.clear();
}

Ref<Spot> BoardSimState::GetSpot(Cell cell) const {
    return ground.Contains(cell) ? ground[cell].spot : nullptr;
}

// Null means either an empty cell or one off the board.
Ref<Item> BoardSimState::GetSpotItem(Cell cell) const {
    const SimPiece* piece = PieceAt(cell);
    return piece ? piece->item : nullptr;
}

namespace {

// Told by the length and a few letters of the two parts joined: enough to tell apart the names of one candidate.
std::size_t NameHash(std::string_view first, std::string_view second) {
    // Letters are read across the join, so the split makes no difference: "ab" with "c" hashes
    // like "abc". Up to four letters, every letter takes part; longer names can clash, which is
    // why the callers still compare the letters.
    const std::size_t size = first.size() + second.size();
    // With no letters, size - 1 would wrap round and the reads would fall outside both parts.
    if (size == 0)
        return 0;
    const auto letter = [&](std::size_t at) -> std::size_t {
        return static_cast<unsigned char>(at < first.size() ? first[at] : second[at - first.size()]);
    };
    return size | letter(0) << 8 | letter(size / 2) << 16 | letter(size - 1) << 24 | letter((size - 1) / 2) << 32;
}

// Names are short, and quicker to compare letter by letter than through the library.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at)
        if (a[at] != b[at])
            return false;
    return true;
}

} // namespace

void SimCounts::Inc(std::string_view first, std::string_view second) {
    const std::size_t hash = NameHash(first, second);
    for (Count& counted : counts) {
        const std::string_view name = counted.name;
        // The length has to be checked before the names are cut, because substr throws when its
        // start lies past the end of the stored name.
        if (counted.hash == hash && name.size() == first.size() + second.size() &&
            SameLetters(name.substr(0, first.size()), first) && SameLetters(name.substr(first.size()), second)) {
            ++counted.count;
            return;
        }
    }
    counts.push_back({std::string(first).append(second), hash, 1});
}

// A name that was never counted gives 0 and is not added to the list.
unsigned SimCounts::Get(std::string_view name) const {
    const std::size_t hash = NameHash(name, {});
    for (const Count& counted : counts)
        if (counted.hash == hash && SameLetters(counted.name, name))
            return counted.count;
    return 0;
}

unsigned BoardSimState::GetZapCount(const std::string& zapCountName) const {
    return tally.zapCounts.Get(zapCountName);
}

Ref<Item> BoardSimState::SimCreateItem(Cell cell, const std::string& itemFlavor, std::string itemColor,
                                       bool isVirtual) {
    // Done ahead of the template lookup, which may return early. A virtual item must leave the
    // cell's piece alone.
    if (!isVirtual)
        SetPiece(cell, nullptr);
    const ObjectTemplate* itemTemplate = board.GetItemTemplate(itemFlavor, itemColor);
    if (!itemTemplate) {
        Log("error: BoardSimState.SimCreateItem no prefab for item flavor {}", itemFlavor);
        return nullptr;
    }

    // A virtual item only lends its pattern, so one of each kind serves every candidate, moved to its cell.
    const auto key = std::pair(itemFlavor, itemColor);
    if (isVirtual) {
        if (const auto made = virtualItems.find(key); made != virtualItems.end()) {
            made->second->col = cell.col;
            made->second->row = cell.row;
            return made->second;
        }
    }

    // The holders differ in how long they last: Reset destroys hiddenItems, while the virtual one
    // stays until DestroyCreatedItems.
    Ref<Node>& holder = isVirtual ? virtualItemHolder : hiddenItems;
    if (!holder)
        holder = board.AddHidden(isVirtual ? "virtualItems" : "hiddenItems");
    const Ref<Item> item = itemTemplate->Create<Item>(*holder);
    item->SetActive(false);
    item->SetName("simitem " + itemFlavor + " " + itemColor);
    // The colour is moved away here, so the item's name and the cache key must have taken their
    // copies before.
    item->Init(std::move(itemColor), cell.col, cell.row, nullptr, &board, true, "");
    if (isVirtual) {
        virtualItems.emplace(key, item);
    } else {
        // Examine asks the item for its colour and traits, so it has to come after Init.
        SetPiece(cell, &createdPieces.emplace_back(Examine(item)));
        tally.createdItemScore += ItemThemeManager::GetZapCombineScoreValue(item->flavor);
    }
    return item;
}

// Searches the grid as the candidate has left it, column by column from row 0, so pieces that have
// moved are listed where they stand now.
CellList BoardSimState::GetMatchablePlayerItemPosList(const std::string& flavor, const std::string& color) const {
    CellList cells;
    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 0; row < GetBoardRows(); ++row) {
            const SimPiece* piece = PieceAt({col, row});
            if (!piece || !piece->isZappable)
                continue;
            const Item& item = *piece->item;
            if ((flavor.empty() || item.flavor == flavor) && (color.empty() || item.GetColor() == color) &&
                ItemThemeManager::IsMatchablePlayerItemFlavor(item.flavor))
                cells.push_back({col, row});
        }
    }
    return cells;
}

void BoardSimState::DebugLog(const std::string& debugTitle) const {
    std::string grid;
    // Row 0 is the bottom of the board, so the highest row is written first.
    for (int row = GetBoardRows() - 1; row >= 0; --row) {
        for (int col = 0; col < GetBoardCols(); ++col) {
            const Ref<Item> item = GetSpotItem({col, row});
            grid += (item ? DebugLetters(*item) : "--") + "  ";
        }
        grid += '\n';
    }
    Log("BoardSimState {}\n{}", debugTitle, grid);
}

} // namespace flonk
