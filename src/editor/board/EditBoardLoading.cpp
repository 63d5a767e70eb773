// Turning the level's record into an editable board. The write-back is its exact counterpart.
#include "board/Spot.h"
#include "board/setup/LevelBuilder.h"
#include "editor/board/EditState.h"
#include "editor/level/ZipPathRecords.h"
#include "editor/screen/EditLevelUI.h"
#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"
#include "items/vehicles/TrolleyItem.h"
#include "server/SillyNamer.h"

namespace flonk {
namespace {

constexpr unsigned newLevelSide = 8;
constexpr unsigned newLevelMoves = 30;

// A standard drop is written without the colours and items that it would have if it were custom again.
EmitterConfig ReadEmitter(const EmitterSpec& spec, const std::optional<EmitterConfig>& remembered = {}) {
    EmitterConfig config = EmitterConfig::Of(spec.flavor, spec.color, spec.emitItemSpecs);
    if (remembered && !config.IsCustom()) {
        config.emitterColor = remembered->emitterColor;
        config.emitItemSpecList = remembered->emitItemSpecList;
    }
    return config;
}

// Where two tracks end on one cell, the station keeps the look that the level lists, as long as one of them gives it
// that look: the board would otherwise take the last track's look, and a level read back would not be the one written.
void KeepListedSharedStations(const LevelData& level, std::map<Cell, ItemSpec>& itemSpecs) {
    std::set<std::pair<Cell, std::string>> looks;
    for (const ItemSpec& item : level.itemSpecs)
        if (item.flavor == "trolley")
            for (const ItemSpec& station : TrolleyItem::GetStationItemSpecs(item))
                looks.emplace(Cell{station.col, station.row}, station.extra);
    for (const ItemSpec& listed : level.itemSpecs) {
        const auto derived = itemSpecs.find({listed.col, listed.row});
        if (listed.flavor == "trolleystation" && derived != itemSpecs.end() &&
            derived->second.flavor == "trolleystation" && looks.contains({derived->first, listed.extra}))
            derived->second = listed;
    }
}

} // namespace

void EditBoard::InitLevel() {
    if (GameManager::GetLevelDataSource() != levelSources::player) {
        Log("EditBoard.InitLevel switching to player data source");
        GameManager::SetLevelDataSource(levelSources::player, WhileAlive([this] { InitLevel(); }));
        return;
    }
    edit->isInitLevelInProgress = true;
    if (!edit->initLevelData)
        TakeLevelFromHub();

    const LevelData& level = *edit->editLevelData;
    InitGrid(static_cast<int>(level.boardCols), static_cast<int>(level.boardRows));
    edit->layout.spotConfigIndexes = {GetBoardCols(), GetBoardRows()};
    InitBoardWorldOffset(false);
    InitBoardColors(level);
    FitCameraToScreen();

    LevelRecords records(level);
    InitTrolleyStationItemSpecs(records.items);
    KeepListedSharedStations(level, records.items);
    for (int row = 0; row < GetBoardRows(); ++row)
        for (int col = 0; col < GetBoardCols(); ++col)
            LoadCell({col, row}, records);
    for (int col = 0; col < GetBoardCols(); ++col)
        LoadTopEmitter(col, records);
    SyncBundleGroups(nullptr);

    // The warps keep the order of the record, so that their rows keep their numbers. One that comes out on the board
    // from a source off it leads nowhere, and goes at the write-back.
    for (const PortalSpec& spec : level.portalSpecs) {
        const Cell target{spec.targetCol, spec.targetRow};
        const PortalSpec* listed = LevelRecords::Find(records.portals, target);
        if (listed && *listed == spec && !GetSpot(target)->HasTargetPortal())
            PlacePortal(spec);
        else if (!listed && IsOnBoard(target))
            Log("EditBoard.InitLevel targetPortal {}, {} not found", spec.targetCol, spec.targetRow);
    }
    LoadShifterPaths();
    editUI->ShowGameModeAndGoals(level);

    UpdateEditLevelData();
    if (!edit->initLevelData)
        edit->initLevelData = level;
    edit->isInitLevelInProgress = false;
}

void EditBoard::TakeLevelFromHub() {
    LevelData& level = *edit->editLevelData;
    if (const auto stored = GameManager::GetEditLevelData()) {
        level = *stored;
        const bool isClone = GameManager::GetEditLevelClone();
        if (isClone) {
            level.levelId = LevelSuite::GetNewLevelId();
            level.title = "clone of " + level.title;
        }
        editUI->SetSceneTitle(isClone ? "edit cloned level" : "edit level");
    } else {
        level.levelId = LevelSuite::GetNewLevelId();
        level.title = SillyNamer::GetComboName();
        level.precreateItems = true;
        level.initMoveCount = newLevelMoves;
        editUI->SetSceneTitle("new level");
    }
    if (!LevelBuilder::HasPlayableSize(level))
        level.boardCols = level.boardRows = newLevelSide;
    editUI->ShowSettings(level);
}

// A drop spot is stored as a missing spot with a drop record on the cell below it.
void EditBoard::LoadCell(Cell cell, const LevelRecords& records) {
    const Ref<Spot> spot = CreateSpot(cell, "", "");
    spot->onPressListeners.Add({this, &EditBoard::OnSpotPressed});
    spot->onStartPressListeners.Add({this, &EditBoard::OnSpotStartPress});
    spot->onDragListeners.Add({this, &EditBoard::OnSpotDrag});
    spot->onEndPressListeners.Add({this, &EditBoard::OnSpotDragEnd});

    const Cell below = cell - Cell{0, 1};
    SpotSpec kind;
    if (const EmitterSpec* spawn = LevelRecords::Find(records.spawnEmitters, cell)) {
        edit->memory.spawnEmitterConfigMap[cell] = ReadEmitter(*spawn);
        kind.flavor = "spawn";
    } else if (const SpotSpec* listed = LevelRecords::Find(records.spots, cell)) {
        kind = *listed;
        if (const EmitterSpec* drop = LevelRecords::Find(records.emitters, below); drop && kind.flavor == "blocker") {
            edit->memory.emitterConfigMap[below] = ReadEmitter(*drop);
            kind.flavor = "emitter";
        }
    }
    const ItemSpec* listedItem = LevelRecords::Find(records.items, cell);
    const ItemSpec item = listedItem ? *listedItem : ItemSpec();
    SetSpotConfig(cell.col, cell.row, kind.flavor, kind.extra, item.flavor, item.color, item.extra, true);
}

// A level that lists no drop at all is played with all of them.
void EditBoard::LoadTopEmitter(int col, const LevelRecords& records) {
    const Cell cell{col, GetTopRow()};
    const std::optional<EmitterConfig> remembered = GetEmitterConfig(col, cell.row);
    EmitterConfig config = remembered.value_or(EmitterConfig());
    if (const EmitterSpec* listed = LevelRecords::Find(records.emitters, cell))
        config = ReadEmitter(*listed, remembered);
    else if (!records.emitters.empty() || !records.spawnEmitters.empty())
        config.emitterEnabled = false;
    SetEmitterConfig(cell, config);
}

void EditBoard::LoadShifterPaths() {
    std::vector<ShifterPath>& paths = edit->layout.shifterPathList;
    for (const Track& specs : SplitZipPaths(edit->editLevelData->shifterSpecs)) {
        if (!std::ranges::all_of(specs, [this](const ShifterSpec& spec) { return IsOnBoard(SourceOf(spec)); }))
            continue;
        const ShifterPath path(CreateShifters(specs, "shifter"), specs.back().extra == "linkToNext");
        if (path.isClosedLoop && !paths.empty())
            paths.back().linkToNext = false;
        paths.push_back(path);
    }
}

} // namespace flonk
