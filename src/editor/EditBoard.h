#pragma once

#include <optional>

#include "board/Board.h"
#include "board/Grid.h"
#include "editor/config/EmitterConfig.h"
#include "editor/config/ShifterPath.h"
#include "editor/config/SpotConfig.h"

namespace flonk {

class EditLevelUI;
class GoalMenu;
struct EditState;
struct LevelRecords;

// The board of the level editor, and the one face that the editor's screen, panels and rows call. In edit mode it
// stands still and its cells are tapped to be configured; in tryout it plays the level as any board would. Each group
// of operations below has its own source file in editor/board, and its own part of EditState.
//
// It remembers one configuration for each cell and menu entry, and writes all of it back into the working copy of the
// level before that is tried, resized or saved. Storing a configuration builds the cell anew and may refill the open
// panel from inside that panel's own handler, so configurations and texts are passed by value.
class EditBoard : public Board {
public:
    // Gets the tapped marker, or none when the pick is cancelled.
    using SetPortalDelegate = Callback<Ref<Portal>>;

    // Gets the tiles, which are then the receiver's, or nothing when the recording is cancelled.
    using EndRecordShifterPathDelegate = Callback<std::optional<Shifters>>;
    using PostRecordShifterDelegate = Callback<const Shifters&>;

    // It builds the editor's screen and the tryout's readouts as its own children.
    EditBoard();
    ~EditBoard() override;

    void OnFrame() override;

    bool IsEditModeActive() const override { return !IsTryoutModeActive(); }
    bool IsTryoutModeActive() const override;
    const ObjectTemplate* GetItemTemplate(const std::string& itemFlavor, std::string& itemColor,
                                          const Colors& availColors = {}) const override;

    // The level, as it was last written back, and its settings.
    const LevelData& GetEditLevelData() const;
    const GoalMenu& GetGoalMenu() const;
    void OnLevelShapeChange(int cols, int rows);
    void OnLevelMovesChange(int moves);
    void OnPrecreateItemsToggle(bool precreateItems);
    // There are two modes, so both arrows switch between them.
    void IncGameModeIndex();
    void DecGameModeIndex() { IncGameModeIndex(); }
    void RandomLevelNameButtonPressed();

    // Writing back, and leaving. The write-back takes in what the open panel shows.
    void UpdateEditLevelData();
    bool AnyUserChanges() const;
    void SaveAndExit();
    void DiscardAndExit();

    // Tryout.
    void OnStartTryoutButtonPressed();
    void OnEndTryoutButtonPressed();
    bool IsEndLevelInProgress() const override;
    void IncUsedMoveCount(unsigned delta) override;

    // Messages, shown as they are given. The guide stays until it is hidden or the player cancels it.
    void ShowValidationErrorMessage(const std::string& message);
    void HideValidationErrorMessage();
    void ShowGuideMessage(const std::string& message, VoidDelegate cancelCallback);
    void HideGuideMessage();

    // What the cells hold. A cell without a configuration, or off the board, has the default of its entry.
    // Suppressing the panel update leaves the open panel and the bundle groups alone.
    SpotConfig GetSpotConfig(int col, int row) const;
    SpotConfig GetSpotConfig(Cell cell) const { return GetSpotConfig(cell.col, cell.row); }
    void SetSpotConfig(int col, int row, std::string spotFlavor, std::string spotExtra, std::string itemFlavor,
                       std::string itemColor, std::string itemExtra, bool suppressPanelUpdate);
    void IncSpotConfigIndex(int col, int row) { StepSpotConfigIndex({col, row}, 1); }
    void DecSpotConfigIndex(int col, int row) { StepSpotConfigIndex({col, row}, -1); }
    bool IsLegalSpotConfigFlavor(int col, int row, const std::string& spotConfigFlavor) const;

    // Entries that never hold an item, and those through which items never fall.
    static bool SpotConfigFlavorIsPermaBlocker(const std::string& spotConfigFlavor);
    static bool SpotConfigFlavorIsPermaNonItem(const std::string& spotConfigFlavor);
    static bool SpotConfigFlavorIsPermaNonCasader(const std::string& spotConfigFlavor);
    // Entries that hold items up: the way past one is through a neighbouring column.
    static bool SpotConfigFlavorIsBlocker(const std::string& spotConfigFlavor);

    // Bundles. Syncing groups them by their buckles; the source's group takes the source's stage.
    Ref<BundleItem> GetMasterBundle(int col, int row) const override;
    void SyncBundleGroups(Ref<Item> sourceItem);
    void SetShowBundledItems(bool show);
    bool GetShowBundledItems() const override;

    // Drops go by the cell that they feed, spawn spots by their own. A choice is "standard", "custom" or "disabled".
    std::optional<EmitterConfig> GetEmitterConfig(int col, int row) const;
    std::optional<EmitterConfig> GetSpawnEmitterConfig(int col, int row) const;
    void SetEmitterEditConfig(int col, int row, std::string editFlavor);

    // At most one of a spot, a top drop, the warp list and the zip path list is selected. Selecting one clears the
    // others; a clear that is not followed by another selection brings back the default details.
    Ref<Spot> GetSelectedSpot() const;
    void SetSelectedSpot(Ref<Spot> spot);
    void ClearSelectedSpot(bool alsoRestoreDefaultDetails);
    void ClearSelectedEmitter(bool alsoRestoreDefaultDetails);
    void SetPortalsSelected();
    void ClearPortalsSelected(bool alsoRestoreDefaultDetails);
    void SetShiftersSelected();
    void ClearShiftersSelected(bool alsoRestoreDefaultDetails);
    void OnPortalsButtonPressed();
    void OnShiftersButtonPressed();
    void OnCloneButtonPressed();

    // Warps, each listed by its target end. A pick with no candidate answers false, and must still be cancelled.
    const std::vector<Ref<Portal>>& GetPortalList() const;
    void AddPortal(int sourceCol, int sourceRow, int targetCol, int targetRow);
    void DeletePortal(int portalIndex);
    bool SetPortalSource(SetPortalDelegate doneCallback);
    bool SetPortalTarget(SetPortalDelegate doneCallback);
    void SetSourcePortalPlaceholder(int sourceCol, int sourceRow);
    void CancelSetPortal();
    bool IsRecordingPortal() const;
    // Follows up the column where the items that reach this source come from, through warps and round blockers:
    // "invalid" for a cell off the board, "loop" when the way leads back to a cell already passed (a warp that feeds
    // itself), and "" when a drop feeds it. A walk of its own is given no cells.
    std::string ValidatePortalSource(int sourceCol, int sourceRow, Grid<bool>* spotTouchMap = nullptr);

    // Recording a zip path or a track from a drag. Cancelling destroys the tiles so far.
    void RecordNewShifterPath(const std::string& guideMessage, EndRecordShifterPathDelegate doneCallback,
                              PostRecordShifterDelegate postRecordShifterCallback = {});
    void EndShifterPathRecording();
    void CancelShifterPathRecording();
    bool IsRecordingShifterPath() const;
    static void DeleteStandaloneShifterPath(const Shifters& tiles);

    // Zip paths.
    const std::vector<ShifterPath>& GetShifterPathList() const;
    void AddShifterPath(ShifterPath shifterPath);
    void DeleteShifterPath(int shifterPathIndex);
    void SetShifterPathLinkToNext(int shifterPathIndex, bool newLinkToNext);
    bool LinkedShifterPathsOverlap(int shifterPathIndex) const;

    // Whether a cell lies on a zip path, a track car's track or a trolley's.
    bool IsShifterSpot(int col, int row) const;
    bool IsTrackCarShifterSpot(int col, int row) const;
    bool IsTrolleyShifterSpot(int col, int row) const;

protected:
    void InitLevel() override;

private:
    explicit EditBoard(std::shared_ptr<LevelData> level);

    void DestroyLevel();
    void FitCameraToScreen();
    void HandleOutsidePress();
    std::optional<Cell> GetCellAt(Vec2 world, int rowsAbove = 0) const;
    int GetTopRow() const { return GetBoardRows() - 1; }

    void TakeLevelFromHub();
    void LoadCell(Cell cell, const LevelRecords& records);
    void LoadTopEmitter(int col, const LevelRecords& records);
    void LoadShifterPaths();

    void WriteCell(Cell cell);
    void WriteShifterPaths();
    bool SaveEditLevelData();

    bool ValidateEditLevelTitle();
    bool ValidateEditLevelInfo();
    bool ValidateEditLevelGoals();
    bool ValidateEditLevelStructure();
    bool ValidateShifterPath(int index);
    void UnlinkFromLoops(int index);
    bool ValidateVehicle(Cell cell);
    bool Refuse(const std::string& message);

    void ShowTryoutTitle();
    bool IsQuiet() const;
    void WaitToEndTryout();
    void EndTryout();

    void StoreSpotConfig(Cell cell, SpotConfig config);
    void RememberLiveSpot(Cell cell);
    void OnSpotConfigChange(Cell cell, bool suppressPanelUpdate);
    void RemoveItem(Cell cell);
    std::optional<ItemSpec> FindStationOfATrolley(Cell cell) const;
    void ShowSpot(Cell cell);
    void StepSpotConfigIndex(Cell cell, int step);
    bool IsLegalBesideWarps(Cell cell, const std::string& spotConfigFlavor) const;

    void SetEmitterConfig(Cell fedCell, EmitterConfig config);
    void OnEmitterConfigChange(Cell fedCell);
    // The drops above the top row.
    void HideEmitters();
    void ShowEmitters();

    void OnSpotPressed(Ref<Spot> spot);
    void OnEmitterPressed(Ref<Emitter> emitter);
    void SetSelectedEmitter(Ref<Emitter> emitter);
    void StoreSelection();
    void StoreSelectedSpotConfig();
    void StoreSelectedEmitterConfig();
    void OnGameModeChange();
    void ClearSelection(bool alsoRestoreDefaultDetails = true);

    void BeginCloning();
    void EndCloning();
    void CloneIntoSpot(Cell cell);
    void CloneIntoEmitter(Ref<Emitter> emitter);

    void PlacePortal(const PortalSpec& spec);
    Ref<Portal> AddPortalMarker(Cell source, Cell target);
    void OfferPortalMarker(Cell source, Cell target);
    void BeginPortalPick(SetPortalDelegate doneCallback);
    void OnPortalPressed(Ref<Portal> marker);
    void EndPortalPick(Ref<Portal> marker);

    void OnSpotStartPress(Ref<Spot> spot);
    void OnSpotDrag(Ref<Spot> spot);
    void OnSpotDragEnd(Ref<Spot> spot);
    bool CanRecordShifter(Cell cell) const;
    void RecordShifter(Cell cell);

    std::unique_ptr<EditState> edit;
    Ref<EditLevelUI> editUI;
};

} // namespace flonk
