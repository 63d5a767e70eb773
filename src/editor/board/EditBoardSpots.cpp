// What each cell holds: remembering it, showing it, and stepping it through the menu.
#include "board/Portal.h"
#include "board/Spot.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "editor_panels/ConfigSpotUI.h"
#include "engine/base/Log.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

// Keeps a menu index per board cell and a remembered configuration per pair of cell and menu
// entry, and rebuilds the live spot and item from them. SetSpotConfig and StepSpotConfigIndex
// change that stored state first, then hand over to OnSpotConfigChange, which clears the old item,
// redraws the spot and creates the new item. A trolley also writes its stations into other cells,
// so SetSpotConfig, OnSpotConfigChange and RemoveItem call one another. RememberLiveSpot runs the
// other way, from board to memory.
std::vector<ItemSpec> StationsOf(const Ref<Item>& item) {
    const auto trolley = item.As<TrolleyItem>();
    return trolley ? trolley->GetStationItemSpecs() : std::vector<ItemSpec>();
}

} // namespace

bool EditBoard::SpotConfigFlavorIsPermaBlocker(const std::string& spotConfigFlavor) {
    return spotConfigFlavor == "spotblocker";
}

bool EditBoard::SpotConfigFlavorIsPermaNonItem(const std::string& spotConfigFlavor) {
    return SpotConfigFlavorIsPermaBlocker(spotConfigFlavor) || spotConfigFlavor == "spotpassthru" ||
           spotConfigFlavor == "spotemitter";
}

// A superset of the non-item kinds: whatever stops a trolley's track also stops a track car's, but
// not the reverse. An itemzapgun cell, for example, stops a track car's track and lets a trolley's
// pass.
bool EditBoard::SpotConfigFlavorIsPermaNonCasader(const std::string& spotConfigFlavor) {
    static const std::set<std::string> fixtures = {"itemfactory",    "itemtrolley",   "itemtrolleystation",
                                                   "itemzapfillgun", "itemzapgarage", "itemzapgun",
                                                   "itemzapseq"};
    return SpotConfigFlavorIsPermaNonItem(spotConfigFlavor) || fixtures.contains(spotConfigFlavor);
}

bool EditBoard::SpotConfigFlavorIsBlocker(const std::string& spotConfigFlavor) {
    static const std::set<std::string> blockers = {
        "spotblocker",      "spotgrillnocascade",  "itembreakdownblocker", "itembundle",  "itemfactory",
        "itemghostblocker", "itemlocktranslucent", "itemsneakyblocker",    "itemtrolley", "itemtrolleystation",
        "itemzapfillgun",   "itemzapgarage",       "itemzapgun",           "itemzapseq"};
    return blockers.contains(spotConfigFlavor);
}

SpotConfig EditBoard::GetSpotConfig(int col, int row) const {
    const Cell cell{col, row};
    if (!edit->layout.spotConfigIndexes.Contains(cell))
        return edit->spotMenu[0];
    const SpotConfig& entry = edit->spotMenu[edit->layout.spotConfigIndexes[cell]];
    // The key holds the entry as well as the cell, so a cell keeps one configuration for each kind
    // it has held. Step from a coloured item to a blocker and back, and the colour returns. An
    // entry never stored for this cell gives the plain menu entry.
    const auto remembered = edit->memory.spotConfigMap.find({cell, entry.configFlavor});
    return remembered != edit->memory.spotConfigMap.end() ? remembered->second : entry;
}

void EditBoard::SetSpotConfig(int col, int row, std::string spotFlavor, std::string spotExtra, std::string itemFlavor,
                              std::string itemColor, std::string itemExtra, bool suppressPanelUpdate) {
    if (!IsOnBoard({col, row})) {
        Log("EditBoard.SetSpotConfig called with invalid spot {}, {}", col, row);
        return;
    }
    StoreSpotConfig({col, row}, {"", std::move(spotFlavor), std::move(spotExtra), std::move(itemFlavor),
                                 std::move(itemColor), std::move(itemExtra)});
    OnSpotConfigChange({col, row}, suppressPanelUpdate);
}

// A kind that is still locked is remembered, but the cell keeps its entry.
void EditBoard::StoreSpotConfig(Cell cell, SpotConfig config) {
    // Derived here from the two flavors, so the key cannot disagree with them, whatever the caller
    // put in this field.
    config.configFlavor = SpotMenu::GetConfigFlavor(config.spotFlavor, config.itemFlavor);
    edit->memory.spotConfigMap[{cell, config.configFlavor}] = config;
    if (const auto index = edit->spotMenu.IndexOf(config.configFlavor))
        edit->layout.spotConfigIndexes[cell] = *index;
    else
        Log("***EditBoard.SetSpotConfig has no map entry for {}", config.configFlavor);
}

// Most panels change the item where it stands.
void EditBoard::RememberLiveSpot(Cell cell) {
    const Ref<Spot> spot = GetSpot(cell);
    SpotConfig config{.spotFlavor = spot->GetFlavor(), .spotExtra = spot->GetExtra()};
    if (const Ref<Item> item = spot->GetItem()) {
        config.itemFlavor = item->flavor;
        config.itemColor = item->GetColor();
        config.itemExtra = item->GetExtra();
    }
    // Stores without calling OnSpotConfigChange, which would destroy the item just read and build
    // another.
    StoreSpotConfig(cell, config);
}

void EditBoard::OnSpotConfigChange(Cell cell, bool suppressPanelUpdate) {
    // At this point the stored state is already new while the board still holds the old item.
    // RemoveItem reads the stations off that old item, so it must run before a new one takes its
    // place.
    RemoveItem(cell);
    ShowSpot(cell);

    const SpotConfig config = GetSpotConfig(cell);
    Ref<Item> item;
    if (!config.itemFlavor.empty())
        item = CreateSpotItem(cell.col, cell.row, config.itemFlavor, config.itemColor, true, config.itemExtra);

    // While a level is loaded, the stations come with their own cells.
    if (!edit->isInitLevelInProgress)
        for (const ItemSpec& station : StationsOf(item))
            SetSpotConfig(station.col, station.row, "", "", station.flavor, "", station.extra, true);

    // Station cells are written with this flag set, so the steps below run once, for the call that
    // began the change, and not again for each station.
    if (suppressPanelUpdate)
        return;
    SyncBundleGroups(item);
    if (GetSpot(cell) == GetSelectedSpot())
        editUI->configSpotUI->UpdateConfig();
}

// A trolley takes its stations along, but leaves those that another trolley's track also ends on.
void EditBoard::RemoveItem(Cell cell) {
    const std::vector<ItemSpec> stations = StationsOf(GetSpotItem(cell));
    // Must come after the stations were copied and before the search below: a trolley still on the
    // board would be found as the owner of its own stations, and they would be kept.
    DestroySpotItem(cell.col, cell.row);
    for (const ItemSpec& station : stations) {
        // Something else may stand on the station's cell, such as another trolley, and is left
        // alone.
        if (GetSpotConfig(station.col, station.row).configFlavor != "itemtrolleystation")
            continue;
        const std::optional<ItemSpec> kept = FindStationOfATrolley({station.col, station.row});
        SetSpotConfig(station.col, station.row, "", "", kept ? kept->flavor : "", "", kept ? kept->extra : "", true);
    }
}

// A trolley standing on the cell is not asked: it is what another track may end on.
std::optional<ItemSpec> EditBoard::FindStationOfATrolley(Cell cell) const {
    for (int row = 0; row < GetBoardRows(); ++row)
        for (int col = 0; col < GetBoardCols(); ++col)
            for (const ItemSpec& station : StationsOf(Cell{col, row} != cell ? GetSpotItem(col, row) : nullptr))
                if (station.col == cell.col && station.row == cell.row)
                    return station;
    return {};
}

void EditBoard::ShowSpot(Cell cell) {
    // An emitter's configuration is filed under the cell below it: an emitter at column 3, row 5
    // shows that of column 3, row 4. Where none is set, the flavor stays empty.
    const SpotConfig config = GetSpotConfig(cell);
    std::string emitterConfigFlavor;
    if (config.spotFlavor == "emitter")
        emitterConfigFlavor = GetEmitterConfig(cell.col, cell.row - 1).value_or(EmitterConfig()).configFlavor;
    else if (config.spotFlavor == "spawn")
        emitterConfigFlavor = GetSpawnEmitterConfig(cell.col, cell.row).value_or(EmitterConfig()).configFlavor;
    GetSpot(cell)->SetEditConfig(config.spotFlavor, config.spotExtra, emitterConfigFlavor);
    if (cell.row > 0)
        OnEmitterConfigChange(cell - Cell{0, 1});
}

void EditBoard::StepSpotConfigIndex(Cell cell, int step) {
    if (!IsOnBoard(cell))
        return;
    StoreSelection();

    const SpotMenu& menu = edit->spotMenu;
    int index = edit->layout.spotConfigIndexes[cell];
    // Bounded by the menu's size: after that many steps the index is back where it began, so a
    // cell with no other legal entry keeps its own.
    for (int tried = 0; tried < menu.Size(); ++tried) {
        // Adding the size keeps the remainder from going negative: from index 0 with step -1 in a
        // menu of 12, (0 - 1 + 12) % 12 gives 11.
        index = (index + step + menu.Size()) % menu.Size();
        if (IsLegalSpotConfigFlavor(cell.col, cell.row, menu[index].configFlavor))
            break;
    }
    PlaySoundItemClick();

    // A trolley that leaves a cell where another track ends gives it back to that track's station.
    if (menu[index].configFlavor == "itemtrolleystation") {
        if (const std::optional<ItemSpec> station = FindStationOfATrolley(cell)) {
            SetSpotConfig(cell.col, cell.row, "", "", station->flavor, "", station->extra, false);
            return;
        }
    }
    edit->layout.spotConfigIndexes[cell] = index;
    OnSpotConfigChange(cell, false);
}

bool EditBoard::IsLegalSpotConfigFlavor(int col, int row, const std::string& spotConfigFlavor) const {
    if (row == 0 && (spotConfigFlavor == "spotpassthru" || spotConfigFlavor == "spotemitter"))
        return false;
    if (!IsLegalBesideWarps({col, row}, spotConfigFlavor))
        return false;
    // This and the next two tests keep a step from spoiling a path already drawn;
    // ValidateShifterPath and ValidateVehicle refuse the same combinations.
    if (SpotConfigFlavorIsPermaNonItem(spotConfigFlavor) && (IsShifterSpot(col, row) || IsTrolleyShifterSpot(col, row)))
        return false;
    if (SpotConfigFlavorIsPermaNonCasader(spotConfigFlavor) && IsTrackCarShifterSpot(col, row))
        return false;
    if (spotConfigFlavor == "itemtrolley" && IsShifterSpot(col, row))
        return false;

    // Stations come and go only with their trolley's track, and a trolley standing where another track ends can only
    // give the cell back to its station.
    const bool isStation =
        GetSpotConfig(col, row).itemFlavor == "trolleystation" || FindStationOfATrolley({col, row}).has_value();
    // Both sides must agree: a station cell accepts nothing but the station entry, and other cells
    // accept anything but that. A trolley parked where another track ends therefore has one legal
    // entry, itemtrolleystation.
    return (spotConfigFlavor == "itemtrolleystation") == isStation;
}

// Nothing may fall out of a source, or into a target, except through the warp.
bool EditBoard::IsLegalBesideWarps(Cell cell, const std::string& spotConfigFlavor) const {
    const bool isBlocker = SpotConfigFlavorIsPermaBlocker(spotConfigFlavor);
    return std::ranges::none_of(GetPortalList(), [&](const Ref<Portal>& warp) {
        if (isBlocker)
            return (cell.row == 0 && cell == warp->GetSource()) ||
                   (cell.row == GetTopRow() && cell == warp->GetTarget());
        // With a warp from (2, 4) to (5, 1), cell (2, 3) takes only a permanent blocker or an
        // emitter, and cell (5, 2) only a permanent blocker.
        return cell == warp->GetTarget() + Cell{0, 1} ||
               (cell == warp->GetSource() - Cell{0, 1} && spotConfigFlavor != "spotemitter");
    });
}

} // namespace flonk
