// The clone tool, which stamps a copy of the selected spot or drop onto every one that is tapped.
#include "board/Emitter.h"
#include "board/Spot.h"
#include "editor/board/CellFrame.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "editor_panels/ConfigSpotUI.h"
#include "engine/base/Log.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

// A track starts on its vehicle's own cell, and so is of no use to a copy.
SpotConfig WithoutTrack(SpotConfig config) {
    if (config.itemFlavor == "trackcar") {
        auto settings = TrackCarItem::ParseExtraSpec(config.itemExtra);
        settings.shifterSpecs.clear();
        config.itemExtra = ToJson(settings);
    } else if (config.itemFlavor == "trolley") {
        auto settings = TrolleyItem::ParseExtraSpec(config.itemExtra);
        settings.shifterSpecs.clear();
        settings.stationItemColors.clear();
        config.itemExtra = ToJson(settings);
    }
    return config;
}

} // namespace

void EditBoard::OnCloneButtonPressed() {
    if (edit->cloneSource)
        EndCloning();
    else
        BeginCloning();
}

void EditBoard::BeginCloning() {
    StoreSelection();
    CloneSource source;
    if (const Ref<Spot> spot = GetSelectedSpot()) {
        const auto [col, row] = spot->GetCell();
        source.spotConfig = WithoutTrack(GetSpotConfig(col, row));
        if (spot->GetFlavor() == "emitter")
            source.emitterConfig = GetEmitterConfig(col, row - 1);
        else if (spot->GetFlavor() == "spawn")
            source.spawnEmitterConfig = GetSpawnEmitterConfig(col, row);
    } else if (const Ref<Emitter> emitter = edit->selection.selectedEmitter) {
        source.emitterConfig = GetEmitterConfig(emitter->GetCol(), GetTopRow());
    } else {
        Log("BeginCloning called when no spot or emitter selected, ignored");
        return;
    }
    edit->cloneSource = source;
    editUI->ShowCloning(true);
}

void EditBoard::EndCloning() {
    edit->cloneSource.reset();
    editUI->ShowCloning(false);
}

// A station's look belongs to its place on the track.
void EditBoard::CloneIntoSpot(Cell cell) {
    const CloneSource source = *edit->cloneSource;
    const std::string& entry = source.spotConfig->configFlavor;
    if (entry == "itemtrolleystation" || !IsLegalSpotConfigFlavor(cell.col, cell.row, entry)) {
        PlaySoundBuzzer();
        return;
    }
    if (source.emitterConfig)
        SetEmitterConfig(cell - Cell{0, 1}, *source.emitterConfig);
    if (source.spawnEmitterConfig)
        edit->memory.spawnEmitterConfigMap[cell] = *source.spawnEmitterConfig;
    StoreSpotConfig(cell, *source.spotConfig);
    OnSpotConfigChange(cell, false);

    // The copy may have buckled itself to the original, whose panel must then show it.
    if (const Ref<Item> original = GetSelectedSpot()->GetItem(); original && original->flavor == "bundleitem")
        editUI->configSpotUI->UpdateConfig();
    edit->selection.hiliteFrame->ShowOnSpot(GetWorldXYFromCR(cell));
    PlaySoundItemZap();
}

void EditBoard::CloneIntoEmitter(Ref<Emitter> emitter) {
    SetEmitterConfig({emitter->GetCol(), emitter->GetRow() - 1}, *edit->cloneSource->emitterConfig);
    edit->selection.hiliteFrame->ShowOnDrop(emitter->Position());
    PlaySoundItemZap();
}

} // namespace flonk
