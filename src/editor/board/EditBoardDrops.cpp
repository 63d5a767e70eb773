// The records of drops and spawn spots, and the spouts that show the drops.
#include "board/Emitter.h"
#include "board/Spot.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "editor_panels/drops/ConfigEmitterUI.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

template <class Key>
std::optional<EmitterConfig> Lookup(const std::map<Key, EmitterConfig>& configs, Key key) {
    // Searches with find because operator[] would add an empty record for each key that is merely
    // asked about.
    const auto found = configs.find(key);
    if (found == configs.end())
        return {};
    return found->second;
}

} // namespace

std::optional<EmitterConfig> EditBoard::GetEmitterConfig(int col, int row) const {
    // Top row records are keyed by column alone, the others by the fed cell. A drop spot at (3, 5)
    // inside the board thus has its record under (3, 4).
    if (row == GetTopRow())
        return Lookup(edit->memory.topEmitterConfigMap, col);
    return Lookup(edit->memory.emitterConfigMap, Cell{col, row});
}

std::optional<EmitterConfig> EditBoard::GetSpawnEmitterConfig(int col, int row) const {
    return Lookup(edit->memory.spawnEmitterConfigMap, Cell{col, row});
}

// Only a top drop can be switched off.
void EditBoard::SetEmitterConfig(Cell fedCell, EmitterConfig config) {
    if (fedCell.row == GetTopRow()) {
        edit->memory.topEmitterConfigMap[fedCell.col] = std::move(config);
        OnEmitterConfigChange(fedCell);
    } else {
        config.emitterEnabled = true;
        edit->memory.emitterConfigMap[fedCell] = std::move(config);
        ShowSpot(fedCell + Cell{0, 1});
    }
}

void EditBoard::SetEmitterEditConfig(int col, int row, std::string editFlavor) {
    // Starts from the stored record so that its colours and items survive a change of flavor. A
    // disabled drop is stored as standard with the switch off.
    EmitterConfig config = GetEmitterConfig(col, row).value_or(EmitterConfig());
    config.configFlavor = editFlavor == "custom" ? "custom" : "standard";
    config.emitterEnabled = editFlavor != "disabled";
    SetEmitterConfig({col, row}, config);

    // Storing the selection reads the open panel back into the record, so a panel left with the
    // old choice would undo this change.
    const Ref<Emitter>& selected = edit->selection.selectedEmitter;
    if (selected && selected == GetSpot(col, row)->GetEmitter())
        editUI->configEmitterUI->UpdateConfig();
}

// A former drop spot loses its spout, but keeps its record.
void EditBoard::OnEmitterConfigChange(Cell fedCell) {
    const std::optional<EmitterConfig> stored = GetEmitterConfig(fedCell.col, fedCell.row);
    // On the top row any record counts as a drop, even a disabled one. Further down the flavor of
    // the spot above decides, whatever records remain.
    const bool hasDrop =
        fedCell.row == GetTopRow() ? stored.has_value() : GetSpotConfig(fedCell + Cell{0, 1}).spotFlavor == "emitter";
    Ref<Emitter> emitter = GetSpot(fedCell)->GetEmitter();
    if (!hasDrop) {
        if (emitter)
            emitter->Destroy();
        return;
    }
    // An existing spout is reused, so the press listener and the tab are added once per spout.
    if (!emitter) {
        emitter = CreateEmitter(fedCell, {fedCell.col, fedCell.row});
        emitter->onPressListeners.Add({this, &EditBoard::OnEmitterPressed});

        // The spout alone would be too slight to invite a tap.
        if (fedCell.row == GetTopRow())
            emitter->Add<SpriteRenderer>("dropTab", Sprite("editor/dropTab"), layers::boardPanel, -1);
    }
    const EmitterConfig config = stored.value_or(EmitterConfig());
    emitter->SetEditConfig(config.emitterEnabled ? config.configFlavor : "disabled");
}

void EditBoard::HideEmitters() {
    // The spouts are switched off but not destroyed, so ShowEmitters can bring back the same ones.
    // Spouts inside the board are left alone.
    for (int col = 0; col < GetBoardCols(); ++col)
        if (const Ref<Emitter> emitter = GetSpot(col, GetTopRow())->GetEmitter())
            emitter->SetActive(false);
}

void EditBoard::ShowEmitters() {
    for (int col = 0; col < GetBoardCols(); ++col)
        if (const Ref<Emitter> emitter = GetSpot(col, GetTopRow())->GetEmitter())
            emitter->SetActive(true);
}

} // namespace flonk
