// Writing the board back into the level's record, and the two ways out of the editor.
#include "board/Portal.h"
#include "board/Shifter.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "engine/base/Log.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "server/CloudDataManager.h"

namespace flonk {
namespace {

// A missing or standard config gives a spec with just the cell and the flavor.
EmitterSpec WriteEmitter(Cell cell, const std::string& flavor, const std::optional<EmitterConfig>& config) {
    EmitterSpec spec{cell.col, cell.row, flavor};
    if (config && config->IsCustom()) {
        spec.color = config->emitterColor;
        spec.emitItemSpecs = config->emitItemSpecList;
    }
    return spec;
}

} // namespace

void EditBoard::UpdateEditLevelData() {
    // The open panel may hold edits that the board's memory lacks, so they are stored before
    // anything is read from it.
    StoreSelection();
    LevelData& level = *edit->editLevelData;
    editUI->WriteSettings(level);

    // Cleared here and not beside the other lists, because WriteCell appends the drops inside the
    // board and the spawns after the top drops.
    level.emitterSpecs.clear();
    // A disabled drop is left out. Loading takes an unlisted column as switched off, provided that
    // the level lists some other drop or spawn.
    for (int col = 0; col < GetBoardCols(); ++col)
        if (const auto drop = GetEmitterConfig(col, GetTopRow()); drop && drop->emitterEnabled)
            level.emitterSpecs.push_back(WriteEmitter({col, GetTopRow()}, "", drop));

    level.spotSpecs.clear();
    level.itemSpecs.clear();
    for (int row = 0; row < GetBoardRows(); ++row)
        for (int col = 0; col < GetBoardCols(); ++col)
            WriteCell({col, row});

    level.portalSpecs.clear();
    for (const Ref<Portal>& portal : GetPortalList())
        level.portalSpecs.push_back(
            {portal->GetSourceCol(), portal->GetSourceRow(), portal->GetTargetCol(), portal->GetTargetRow()});
    WriteShifterPaths();
}

void EditBoard::WriteCell(Cell cell) {
    LevelData& level = *edit->editLevelData;
    const auto [col, row] = cell;
    const SpotConfig config = GetSpotConfig(cell);
    // A drop spot at (3, 5) becomes a blocker at (3, 5) and an emitter at (3, 4), the pair that
    // LoadCell joins again. Row 0 has no cell below to feed, so there the spot is written under
    // its own flavor by the last branch.
    if (config.spotFlavor == "emitter" && row > 0) {
        level.spotSpecs.push_back({col, row, "blocker"});
        level.emitterSpecs.push_back(WriteEmitter({col, row - 1}, "", GetEmitterConfig(col, row - 1)));
    } else if (config.spotFlavor == "spawn") {
        // The spot entry carries no flavor. The emitter entry on the same cell marks the spawn,
        // and LoadCell looks for it first.
        level.spotSpecs.push_back({col, row});
        level.emitterSpecs.push_back(WriteEmitter(cell, "spawn", GetSpawnEmitterConfig(col, row)));
    } else if (!config.spotFlavor.empty()) {
        level.spotSpecs.push_back({col, row, config.spotFlavor, config.spotExtra});
    }
    if (!config.itemFlavor.empty())
        level.itemSpecs.push_back({col, row, config.itemFlavor, config.itemColor, config.itemExtra});
}

void EditBoard::WriteShifterPaths() {
    std::vector<ShifterSpec>& specs = edit->editLevelData->shifterSpecs;
    specs.clear();
    for (const ShifterPath& path : GetShifterPathList()) {
        for (const Ref<Shifter>& tile : path.shifters)
            specs.push_back({tile->GetSourceCol(), tile->GetSourceRow(), tile->GetTargetCol(), tile->GetTargetRow(),
                             tile->GetFlavor()});
        // The last tile tells whether the path runs on into the next one, which is where
        // LoadShifterPaths reads it. This needs at least one tile in each path.
        specs.back().extra = path.linkToNext ? "linkToNext" : "endOfLine";
    }
}

bool EditBoard::AnyUserChanges() const {
    // Compares the working copy as of the last UpdateEditLevelData, so edits made since then don't
    // count yet. InitLevel takes the starting copy after its own first write-back, so differences
    // made by loading and rewriting are not taken for the player's.
    return *edit->editLevelData != edit->initLevelData;
}

void EditBoard::SaveAndExit() {
    ClearSelection();
    UpdateEditLevelData();
    // The checks run in this order and stop at the first that fails.
    if (!ValidateEditLevelTitle() || !ValidateEditLevelInfo() || !ValidateEditLevelGoals() ||
        !ValidateEditLevelStructure()) {
        PlaySoundBuzzer();
        return;
    }
    HideValidationErrorMessage();
    // A write that fails leaves the player here, with the level as it was, to try again.
    if (!SaveEditLevelData()) {
        PlaySoundBuzzer();
        return;
    }
    TransitionToHomeScene();
}

bool EditBoard::SaveEditLevelData() {
    const LevelData& level = *edit->editLevelData;
    const std::shared_ptr<LevelSuite> suite = GameManager::GetLevelSuite();
    // A copy and not a reference, since it has to survive a change to the list that fails halfway.
    const auto levelsBefore = suite->levels;
    try {
        // Level numbers count from 1 and the suite's indexes from 0, so level 5 replaces index 4.
        // A clone or a new level is added at the end instead.
        if (!GameManager::GetEditLevelClone() && GameManager::GetEditLevelData())
            suite->UpdateLevelData(static_cast<int>(GameManager::GetEditLevelNumber()) - 1, level);
        else
            suite->InsertLevelData(suite->GetLevelCount(), level);
    } catch (const std::exception& exception) {
        // Otherwise the next attempt would find the level's name taken by the level itself.
        suite->levels = levelsBefore;
        Log("EditBoard.SaveEditLevelData failed: {}", exception.what());
        return false;
    }

    CloudDataManager& cloud = GameManager::GetCloudDataManager();
    if (cloud.IsLevelShared(level.levelId))
        cloud.SetPlayerLevelEditTimestamp(level.levelId, Utils::GetLocalTimestamp());
    return true;
}

void EditBoard::DiscardAndExit() {
    // This still stores the panel's edits in the board's memory, but nothing here passes them on
    // to the suite.
    ClearSelection();
    TransitionToHomeScene();
}

} // namespace flonk
