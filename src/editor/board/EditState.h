#pragma once

#include "board/Grid.h"
#include "editor/EditBoard.h"
#include "editor/config/GoalMenu.h"
#include "editor/config/SpotMenu.h"
#include "editor/level/LevelResizer.h"

// All that the editing board knows beyond what a board does, concern by concern. Only its own files include this.
namespace flonk {

class CellFrame;

// What the player has set and may come back to, though the level does not hold it. It outlasts every rebuild.
struct EditMemory {
    std::map<std::pair<Cell, std::string>, SpotConfig> spotConfigMap; // by cell and menu entry
    std::map<int, EmitterConfig> topEmitterConfigMap;                 // by column
    std::map<Cell, EmitterConfig> emitterConfigMap;                   // of drop spots, by the cell that they feed
    std::map<Cell, EmitterConfig> spawnEmitterConfigMap;
    bool showBundledItems = false;
};

// What stands on the editable board. Assigning a fresh one goes with tearing the level down.
struct EditLayout {
    Grid<int> spotConfigIndexes; // each cell's entry of the menu
    std::vector<Ref<Portal>> portalList;
    std::vector<ShifterPath> shifterPathList;
};

struct SelectionState {
    Ref<Spot> selectedSpot;
    Ref<Emitter> selectedEmitter;
    Ref<CellFrame> selectFrame;
    Ref<CellFrame> hiliteFrame;
};

// What the clone tool holds: a spot with its drop or spawn settings, or a top drop.
struct CloneSource {
    std::optional<SpotConfig> spotConfig;
    std::optional<EmitterConfig> emitterConfig;
    std::optional<EmitterConfig> spawnEmitterConfig;
};

struct PortalPick {
    bool recordingPortal = false;
    std::vector<Ref<Portal>> markers;
    EditBoard::SetPortalDelegate callback;
};

struct PathRecording {
    Board::Shifters recordedShifters;
    EditBoard::EndRecordShifterPathDelegate endCallback;
    EditBoard::PostRecordShifterDelegate postRecordCallback;
};

struct EditState {
    explicit EditState(std::shared_ptr<LevelData> level) : editLevelData(std::move(level)), resizer(*editLevelData) {}

    std::shared_ptr<LevelData> editLevelData;
    std::optional<LevelData> initLevelData; // as it was first written back
    bool isInitLevelInProgress = false;

    const SpotMenu spotMenu;
    const GoalMenu goalMenu;
    LevelResizer resizer;
    EditMemory memory;
    EditLayout layout;

    SelectionState selection;
    std::optional<CloneSource> cloneSource;
    PortalPick pick;
    std::optional<PathRecording> recording;
    bool suppressNextOnSpotPressed = false;
    double checkEndTryoutStartTime = 0; // when the player asked to leave a tryout that was still busy
    bool isEndTryoutInProgress = false; // while the editable board is being rebuilt
};

} // namespace flonk
