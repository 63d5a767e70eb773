/*
 * Offers the kinds that the board allows for one cell and hands the chosen one back to the board.
 * Open pauses the game and rebuilds the grid, since the legal kinds depend on the cell; each
 * button leads to Pick, which closes the picker and then changes the spot. FaceOf supplies a
 * button's name and picture, from the fixed headings for bare spots and from the active theme for
 * items.
 */
#include "editor_panels/picker/SpotKindPickerUI.h"

#include <map>

#include "editor/EditBoard.h"
#include "editor/config/SpotConfig.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/themes/ItemThemeManager.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

struct SpotHeading {
    const char* title;
    const char* picture;
};

const std::map<std::string, SpotHeading> spotHeadings{
    {"", {"empty spot", "board/normal"}},
    {"blocker", {"no spot", "board/editBlocker"}},
    {"passthru", {"passthru spot", "board/editPassthru"}},
    {"emitter", {"drop spot", "board/editEmitter"}},
    {"spawn", {"spawn spot", "board/spawnStandard"}},
    {"grillcascade", {"grill spot", "board/grills/grill4"}},
    {"grillnocascade", {"lockgrill spot", "board/grills/lock4"}},
    {"grilltogglecascade", {"swivel grill spot", "board/grills/swivelOpen4"}},
};

constexpr int columns = 5;

} // namespace

// Gives an empty result for a flavor without a heading, which lets FaceOf fall through to the
// theme.
std::optional<std::pair<std::string, Sprite>> SpotKindPickerUI::SpotFaceOf(const std::string& spotFlavor) {
    const auto found = spotHeadings.find(spotFlavor);
    if (found == spotHeadings.end())
        return {};
    return std::pair{Localize(found->second.title), Sprite(found->second.picture)};
}

std::pair<std::string, Sprite> SpotKindPickerUI::FaceOf(const SpotConfig& entry) {
    // An entry that carries an item is shown as that item, even if its spot flavor has a heading
    // too.
    if (entry.itemFlavor.empty())
        if (auto face = SpotFaceOf(entry.spotFlavor))
            return *face;
    const ItemThemeManager& theme = GameManager::GetItemThemeManager();
    Sprite picture = theme.GetActiveThemeItemFlavorSprite(entry.itemFlavor);
    // Without a sprite for the flavor, the color decides: an entry colored "blue" gets the blue
    // sprite, and one without a color gets the red.
    if (!picture)
        picture = theme.GetActiveThemeItemColorSprite(entry.itemColor.empty() ? "red" : entry.itemColor);
    return {ItemThemeManager::GetItemDisplayName(entry.itemFlavor), picture};
}

SpotKindPickerUI::SpotKindPickerUI() : Modal(940) {
    AddTitle("what stands on this spot?");
    AddCloseButton({this, &SpotKindPickerUI::Close});
    grid = Ui(card).Grid(columns, 10);
}

void SpotKindPickerUI::Open(Ref<EditBoard> editBoard, Cell spotCell) {
    board = editBoard;
    cell = spotCell;
    grid->DestroyChildren();
    const std::string current = board->GetSpotConfig(cell).configFlavor;
    for (const SpotConfig& entry : board->GetLegalSpotConfigs(cell)) {
        const auto [name, picture] = FaceOf(entry);
        const bool isCurrent = entry.configFlavor == current;
        const auto button =
            Ui(grid)
                .Add<GlossButton>(entry.configFlavor + "KindButton", isCurrent ? palette::orange : palette::navy)
                .Size(168, 128)
                .AsColumn(4)
                .Pad(6, 8);
        button.Picture("kindImage", picture, 64);
        button.Text("kindText").FontSize(19).Wrap()->SetText(name);
        // The flavor is copied into the handler, because entry is a loop reference and the click
        // comes after Open has returned.
        button.OnClick({this, [this, flavor = entry.configFlavor] { Pick(flavor); }});
    }
    GameManager::PauseGame(false);
    SetActive(true);
}

void SpotKindPickerUI::Pick(const std::string& configFlavor) {
    // Closing first ends the pause before the board changes. It only hides the grid, whose buttons
    // live until the next Open, so the flavor held by the click handler remains valid.
    Close();
    if (board)
        board->ChooseSpotConfig(cell, configFlavor);
}

void SpotKindPickerUI::Close() {
    SetActive(false);
    GameManager::UnPauseGame();
}

} // namespace flonk
