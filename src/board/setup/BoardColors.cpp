// The level's colours, and which of them a cell can take without making a match.
#include "board/BoardPlayState.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/Item.h"

namespace flonk {
namespace {

// A level that names fewer usable colours than this plays with the whole base set instead.
constexpr std::size_t minLevelColorCount = 3;

// The cells with which an item would complete a line of three or a square.
const std::vector<CellList> patternsLeftAndBelow = {
    {{-1, 0}, {-2, 0}}, {{0, -1}, {0, -2}}, {{-1, 0}, {-1, -1}, {0, -1}}};
// Together with the three above, these are the ten ways a cell can finish a shape: at either end
// or in the middle of a line, across or up, or at one of the four corners of a square.
const std::vector<CellList> patternsElsewhere = {
    {{1, 0}, {2, 0}},           {{0, 1}, {0, 2}},         {{-1, 0}, {1, 0}},         {{0, -1}, {0, 1}},
    {{-1, 0}, {-1, 1}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {1, -1}, {0, -1}}};

bool Contains(const Board::Colors& colors, const std::string& color) {
    return std::ranges::find(colors, color) != colors.end();
}

// Adds the colour of every pattern whose cells all hold items of one colour.
void UpdatePrefillSpotExclColorMap(const Board& board, Cell cell, const std::vector<CellList>& patterns,
                                   Board::Colors& exclColors) {
    for (const CellList& pattern : patterns) {
        // Empty until the first item sets it; the other cells must then match. A missing or
        // colourless item breaks the pattern. Offsets are not checked against the edges, so at
        // column 0 the board is asked for column -1 and has to answer with no item.
        std::string color;
        const bool isOneColor = std::ranges::all_of(pattern, [&](Cell offset) {
            const Ref<Item> item = board.GetSpotItem(cell + offset);
            if (!item || item->GetColor().empty() || (!color.empty() && item->GetColor() != color))
                return false;
            color = item->GetColor();
            return true;
        });
        if (isOneColor && !Contains(exclColors, color))
            exclColors.push_back(color);
    }
}

} // namespace

const Board::Colors& Board::GetBaseItemColors() {
    static const Colors baseItemColors(playableColors.begin(), playableColors.end());
    return baseItemColors;
}

bool Board::IsBaseItemColor(const std::string& itemColor) {
    return IsPlayableColor(itemColor);
}

Color Board::GetColorClassFromString(const std::string& colorString) {
    return ItemThemeManager::GetColorClassFromString(colorString);
}

void Board::InitBoardColors(const LevelData& levelData) {
    ColorState& colors = state->colors;
    // Clears the scramble map too, so no mapping outlives the level it was made for.
    colors = {};
    for (const std::string& name : levelData.colorRestrictNames)
        if (IsBaseItemColor(name) && !Contains(colors.itemColors, name))
            colors.itemColors.push_back(name);
    if (colors.itemColors.size() < minLevelColorCount)
        colors.itemColors = GetBaseItemColors();
    if (!levelData.colorScramble)
        return;

    // The pool is the whole base set, so a scrambled level may show colours it never named. With
    // the list a, b, c and a pool that starts c, a, d, the list becomes c, a, d and the map sends
    // a to c, b to a and c to d. The list holds distinct base colours, so it cannot outrun the
    // pool, and no two colours share a replacement.
    Colors pool = GetBaseItemColors();
    Random::Shuffle(pool);
    for (std::size_t index = 0; index < colors.itemColors.size(); ++index)
        colors.itemColorScrambleMap[std::exchange(colors.itemColors[index], pool[index])] = pool[index];
}

const Board::Colors& Board::GetItemColors() const {
    return state->colors.itemColors;
}

std::string Board::GetRandomItemColor() const {
    return Random::Pick(GetItemColors());
}

// A name without a mapping comes back unchanged, which lets goal flavors that are not colours pass
// through here as well.
std::string Board::GetColorScrambleMapping(const std::string& color) const {
    const auto found = state->colors.itemColorScrambleMap.find(color);
    return found != state->colors.itemColorScrambleMap.end() ? found->second : color;
}

Board::Colors Board::GetItemColorList(bool zappableColorItemsOnly) const {
    Colors found;
    for (const Ref<Spot>& spot : state->grid.boardSpots) {
        const Ref<Item> item = spot->GetItem();
        if (!item || item->GetColor().empty() || Contains(found, item->GetColor()))
            continue;
        if (zappableColorItemsOnly &&
            (!item->IsZappable() || item->IsQueuedForDestroy() || !Contains(GetItemColors(), item->GetColor())))
            continue;
        found.push_back(item->GetColor());
        // With the filter on, the found colours all belong to the level's list, so an equal count
        // means there is nothing left to find.
        if (found.size() == GetItemColors().size())
            break;
    }
    return found;
}

// Where every colour would make a match, any will have to do.
Board::Colors Board::GetPrefillSpotAvailColors(int col, int row, bool lookAllAround) const {
    Colors exclColors;
    // In a fill from the bottom left, only cells to the left and below can already be taken;
    // placed items elsewhere need the wider look.
    UpdatePrefillSpotExclColorMap(*this, {col, row}, patternsLeftAndBelow, exclColors);
    if (lookAllAround)
        UpdatePrefillSpotExclColorMap(*this, {col, row}, patternsElsewhere, exclColors);
    Colors available = GetItemColors();
    std::erase_if(available, [&](const std::string& color) { return Contains(exclColors, color); });
    return available.empty() ? GetItemColors() : available;
}

} // namespace flonk
