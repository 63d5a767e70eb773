/*
 * Turns text pictures into level data and a live board back into a picture. Both directions share
 * one sign table, made of the caller's legend plus the standard signs. LevelFromPicture looks it
 * up by sign and writes item and spot records; PictureOf searches it by flavor and color for each
 * spot. Rows are numbered from the bottom but written from the top, so both count rows downward as
 * they go through the lines.
 */
#include "support/LevelPicture.h"

#include <stdexcept>

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "items/Item.h"

namespace flonk {
namespace {

const std::vector<std::string> fillerColors = {"orange", "yellow", "purple"};

// insert leaves an existing key alone, so a legend entry wins over a standard sign with the same
// name. For the color "red" the loop adds "r", "r-", "r|" and so on, each with its own color.
PictureLegend WithStandardSigns(PictureLegend legend) {
    const std::map<std::string, std::string> marks = {{"", "symbol"}, {"-", "hzap"}, {"|", "vzap"}, {"+", "hvzap"},
                                                      {"x", "dzap"},  {"*", "azap"}, {"@", "tzap"}};
    for (const std::string& color : Board::GetBaseItemColors())
        for (const auto& [mark, flavor] : marks)
            legend.insert({color.substr(0, 1) + mark, {flavor, color}});
    legend.insert({"S", {"szap"}});
    legend.insert({"$", {"staritem"}});
    return legend;
}

// An empty spot shows what the spot itself is. A plain orange, yellow or purple item becomes "_"
// before the table is searched, so an "o" laid by a picture reads back as "_" unless
// showFillerColors is set.
std::string SignOf(const Spot& spot, const PictureLegend& signs, bool showFillerColors) {
    const Ref<Item> item = spot.GetItem();
    if (!item)
        return spot.IsBlocker() ? "#" : spot.IsPassthru() ? ":" : ".";
    if (!showFillerColors && item->flavor == "symbol" && std::ranges::count(fillerColors, item->color) > 0)
        return "_";
    // The map is sorted by sign, so the first match in that order wins. An entry without a color,
    // such as "S", matches its flavor in every color.
    for (const auto& [sign, kind] : signs)
        if (kind.flavor == item->flavor && (kind.color.empty() || kind.color == item->GetColor()))
            return sign;
    return item->flavor;
}

} // namespace

LevelData LevelFromPicture(const BoardPicture& picture, const PictureLegend& legend) {
    const PictureLegend signs = WithStandardSigns(legend);
    LevelData level{.levelId = "picture", .boardRows = static_cast<unsigned>(picture.size()), .initMoveCount = 20};
    level.levelGoalSpecs = {{"score", 9'999'000}};
    level.emitterSpecs = {{-1, -1}}; // off the board, but enough to keep the standard emitters away

    int row = static_cast<int>(picture.size());
    for (const std::string& line : picture) {
        // Lowered before use: in a picture of nine lines the first one gets row 8 and the last one
        // row 0.
        --row;
        int col = 0;
        for (const std::string& sign : Text::Split(line, ' ', Text::EmptyPieces::Drop)) {
            if (const auto kind = signs.find(sign); kind != signs.end())
                level.itemSpecs.push_back({col, row, kind->second.flavor, kind->second.color, kind->second.extra});
            else if (sign == "_")
                level.itemSpecs.push_back({col, row, "symbol", fillerColors[(col + row) % 3]});
            else if (sign == "#" || sign == ":")
                level.spotSpecs.push_back({col, row, sign == "#" ? "blocker" : "passthru"});
            else if (sign != ".")
                throw std::invalid_argument("unknown sign in a level picture: " + sign);
            ++col;
        }
        // The longest line sets the width; cells that a shorter line leaves out get no record,
        // just like ".".
        level.boardCols = std::max<unsigned>(level.boardCols, col);
    }
    return level;
}

BoardPicture PictureOf(const Board& board, const PictureLegend& legend, bool showFillerColors) {
    const PictureLegend signs = WithStandardSigns(legend);
    BoardPicture picture;
    for (int row = board.GetBoardRows() - 1; row >= 0; --row) {
        std::string& line = picture.emplace_back();
        for (int col = 0; col < board.GetBoardCols(); ++col)
            line += (col > 0 ? " " : "") + SignOf(*board.GetSpot(col, row), signs, showFillerColors);
    }
    return picture;
}

SpotSpec GrillSpec(int col, int row, const std::string& flavor, unsigned stageCount, const std::string& start) {
    return {col, row, flavor, ToJson(SpotExtraSpec{stageCount, start})};
}

std::vector<ShifterSpec> ShifterRing(const std::vector<ShifterTile>& tiles) {
    std::vector<ShifterSpec> ring;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // The modulo closes the ring: with three tiles, the last one (index 2) leads back to tile
        // 0.
        const ShifterTile& next = tiles[(index + 1) % tiles.size()];
        ring.push_back({tiles[index].col, tiles[index].row, next.col, next.row, tiles[index].flavor});
    }
    ring.back().extra = "endOfLine";
    return ring;
}

} // namespace flonk
