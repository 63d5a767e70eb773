#pragma once

#include <map>
#include <memory>

#include "board/BoardSounds.h"
#include "board/Cell.h"
#include "board/SpotPair.h"
#include "engine/base/Color.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"

namespace flonk {

class BoardStateManager;
class BundleItem;
class ChargeList;
class EmitInjector;
class Emitter;
class FanOut;
class FestLevelButton;
class GhostBlockerItem;
class IBoardProtocol;
class Item;
class SpriteRenderer;
class ItemAdornGlitter;
class MatchTemplateManager;
class Pellet;
class Portal;
class PowerupDirector;
class PowerupPartyLevelButton;
class ReadoutUI;
class Shifter;
class Spot;
class SpotAnimDirector;
class StickerPartyLevelButton;
class TrackCarItem;
class TrolleyItem;
class ZapFillGunItem;
struct BoardPlayState;
struct BoardSceneRefs;
struct EmitterSpec;
struct ItemSpec;
struct LevelData;
struct LevelGoalSpec;
struct LevelTrySpec;
struct ObjectTemplate;
struct PortalSpec;
struct ShifterAnim;
struct ShifterSpec;
struct WanderPlans;
struct ZapSpotItemSpec;

// Plays one level: the one face that items, screens, events, the look-ahead and the editor call. It builds the level
// that its host names, and from then on runs its state machine every frame. Each group of operations below has its
// own source file and its own part of BoardPlayState, declared beside that file; the sounds it offers are BoardSounds.
//
// The board decides first and animates afterwards: a cell's item is written into its spot and into the master board
// at once, and the item claims the cell with dibs until it gets there. Every done-callback is called exactly once,
// possibly before the call that took it returns.
class Board : public Node, public BoardSounds {
public:
    using ZapListenerCallback = Listener<Ref<Item>, VoidDelegate>;
    using ZapCountListenerCallback = Listener<const std::string&, unsigned, Ref<Item>>;
    using PostMoveListenerCallback = Listener<>;
    using ItemClickOverrideDelegate = Callback<Ref<Item>>;
    using ShuffleItemsDoneCallback = Callback<bool>;
    using Colors = std::vector<std::string>;
    using Shifters = std::vector<Ref<Shifter>>;

    // Without a host it plays the hub's current level.
    Board();
    explicit Board(std::unique_ptr<IBoardProtocol> host);
    ~Board() override;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The scene fills these in before the first frame.
    BoardSceneRefs& GetSceneRefs() const { return *sceneRefs; }
    Ref<ReadoutUI> GetReadoutUI() const;
    IBoardProtocol& GetBoardProtocol() const { return *boardProtocol; }
    bool IsInited() const { return inited; }
    virtual bool IsEditModeActive() const { return false; }
    virtual bool IsTryoutModeActive() const { return false; }

    // Items, spots and pellets share one sequence of ids, which starts at 2.
    unsigned GetNextId() { return ++nextId; }
    void WaitAsync(VoidDelegate doneCallback, float delay);

    // The grid. Cells off the board have no spot and no item, but they do have a place in the world.
    int GetBoardCols() const;
    int GetBoardRows() const;
    bool IsOnBoard(Cell cell) const;
    Ref<Spot> GetSpot(int col, int row) const;
    Ref<Spot> GetSpot(Cell cell) const;
    Vec2 GetWorldXYFromCR(int col, int row) const { return boardWorldOffset + Vec2(col, row); }
    Vec2 GetWorldXYFromCR(Cell cell) const { return GetWorldXYFromCR(cell.col, cell.row); }
    // Keeps the board out of a strip of this height along the top of the canvas, and as much along the bottom, for a
    // panel that stands there (the developers' debug panel); 0 gives the whole height back.
    void ReserveTopOfCanvas(float height);
    float GetWorldXFromC(int col) const { return boardWorldOffset.x + col; }
    float GetWorldYFromR(int row) const { return boardWorldOffset.y + row; }

    // Colours.
    static const Colors& GetBaseItemColors();
    static bool IsBaseItemColor(const std::string& itemColor);
    static Color GetColorClassFromString(const std::string& colorString);
    const Colors& GetItemColors() const;
    std::string GetRandomItemColor() const;
    std::string GetColorScrambleMapping(const std::string& color) const;
    Colors GetItemColorList(bool zappableColorItemsOnly) const;

    // The level's colours that complete no line or square with the items to the left and below, or on any side.
    Colors GetPrefillSpotAvailColors(int col, int row, bool lookAllAround = false) const;

    // The item of a cell, and the census of items.
    Ref<Item> GetSpotItem(int col, int row) const;
    Ref<Item> GetSpotItem(Cell cell) const;
    std::vector<Ref<Item>> GetItemList(const std::string& itemFlavorRegex) const;
    void SyncSpotItem(int col, int row, Ref<Item> item);
    void MoveSpotItem(int sourceCol, int sourceRow, int targetCol, int targetRow, VoidDelegate callback);
    void DestroySpotItem(int col, int row);
    Ref<Item> DestroyThenCreateSpotItem(int col, int row, std::string itemFlavor, std::string itemColor,
                                        std::string itemExtra = {});

    // None when the flavour has no template. A virtual item is not written into its spot.
    Ref<Item> CreateSpotItem(int col, int row, std::string itemFlavor, std::string itemColor, bool itemIsLocked = false,
                             std::string itemExtra = {}, bool itemIsVirtual = false, bool virtualItemIsCounted = false);

    // For a "randomitem" the colour names the kind, and comes back as one of the given colours, or of the level's.
    virtual const ObjectTemplate* GetItemTemplate(const std::string& itemFlavor, std::string& itemColor,
                                                  const Colors& availColors = {}) const;
    static std::string GetItemBoardMapKey(const std::string& itemFlavor, const std::string& itemColor);
    void IncItemBoardCount(Ref<Item> item);
    void DecItemBoardCount(Ref<Item> item);
    unsigned GetItemBoardCount(const std::string& itemFlavor, const std::string& itemColor) const;
    unsigned GetItemTotalCount(const std::string& itemFlavor, const std::string& itemColor) const;

    // Zap items that the drops keep feeding can set each other off for ever, wave after wave. So once the drops have
    // given a quarter of a board of zap items (a row, at least) since the board was last at rest, they give none, and
    // only colours that make no match where they land, until it is.
    bool MayDropZapItem() const;
    void CountDroppedZapItem();

    // The state machine.
    void SetNeedCascade();
    void SetNeedMatch();
    void SetNeedShift();
    void SetNeedCaboose();
    const std::string& GetBoardState() const;
    double GetLastStateChangeTime() const;
    bool AnySpotIsActive() const;
    bool IsDoingStuff(); // checks the bookkeeping when it answers false
    void IdleSafetyNet();

    // Told true when an activity starts and false when it ends.
    ListenerList<bool> cascadeStateListeners;
    ListenerList<bool> moveStateListeners;
    ListenerList<bool> zapStateListeners;
    ListenerList<bool> delayedZapStateListeners;

    // Bookkeeping checks.
    void ItemSanityMapAdd(unsigned itemId, Ref<Item> item);
    void ItemSanityMapRemove(unsigned itemId);
    bool ItemSanityMapContains(unsigned itemId) const;
    void ItemSanityCheck(bool suppressCascadeIfInsane);

    // An aid for hunting a lost callback: the check names every wrapped one that has not been called. Nothing in
    // play wraps its callbacks, so the map stays empty unless a developer wraps one.
    VoidDelegate CallbackSanityMapAdd(VoidDelegate callback, std::string desc);
    void CallbackSanityMapRemove(unsigned callbackId);
    void CallbackSanityCheck() const;
    unsigned GetCallbackSanityTotalCount() const;

    // The cascade.
    void CascadeAll(VoidDelegate doneCallback);
    bool IsCascading() const;
    bool IsCascadePendingOrInProgress() const;
    void CascadeQueueItemMove(Ref<Item> item, int sourceCol, int sourceRow, int targetCol, int targetRow,
                              VoidDelegate preMoveCallback = {}, VoidDelegate postMoveCallback = {});
    void IncActiveItemMoveCount();
    void DecActiveItemMoveCount();
    void RegisterItemDibsOnSpot(Ref<Item> item, int targetCol, int targetRow);
    void UnregisterItemDibsOnSpot(Ref<Item> item, int targetCol, int targetRow);
    bool AnyItemDibsOnSpot(int targetCol, int targetRow) const;

    // The match pass.
    void MatchAll(VoidDelegate doneCallback);
    bool IsMatching() const;
    bool IsSpotMatched(int col, int row) const;
    bool AnyMatchesAvailable();
    const MatchTemplateManager& GetMatchTemplateManager() const { return *matchTemplateManager; }
    void NotifyMatchListeners(CellList matchPosList, VoidDelegate allDoneCallback);
    void NotifyMatchListenersSinglePos(int matchCol, int matchRow, VoidDelegate allDoneCallback);
    CellList GetSpecialItemZapList() const;
    bool AnyItemIsZapAsyncing() const;

    // Zapping. In a list, special items become delayed zaps 0.3 s apart, which the callback does not wait for;
    // suppressing them lets the first one go off at once.
    void ZapSpotItem(int col, int row, VoidDelegate doneCallback);
    void ZapItem(Ref<Item> item, VoidDelegate doneCallback);
    void ZapSpotItemList(CellList cells, VoidDelegate allDoneCallback, bool suppressDelayedZaps = false,
                         bool randomizeDelayedZaps = false);
    void ZapSpec(ZapSpotItemSpec spec, VoidDelegate doneCallback);
    void AddDelayedZapSpec(const ZapSpotItemSpec& spec);
    bool IsDelayedZapping() const;
    int GetActiveZapCount() const;
    void IncActiveZapCount();
    void DecActiveZapCount();
    void AddZapListener(ZapListenerCallback listener);
    void RemoveZapListener(const ZapListenerCallback& listener);
    void NotifyZapListeners(Ref<Item> zapItem, VoidDelegate allDoneCallback);
    void PlaySoundItemZap(); // the swap's sound when the zap follows a swap

    // Pellets, and the targets of targeted zaps.
    Ref<Pellet> CreatePellet(int sourceCol, int sourceRow, const std::string& pelletFlavor,
                             const std::string& pelletColor, const std::string& pelletSpeed);
    void DestroyPellet(Ref<Pellet> pellet);
    Ref<ItemAdornGlitter> CreateItemAdornGlitter(int col, int row);
    bool GetTzapTopTargetPos(const CellList& excludeItemSpotList, Cell& topTargetPos);
    bool GetTzapComboTopTargetPos(const CellList& excludeItemSpotList, const std::string& overrideItemFlavor,
                                  const std::string& overrideItemColor, Cell& topTargetPos);

    // Score and zap counts, which go to the side whose turn it is.
    static std::string GetItemZapMapKey(const std::string& itemFlavor, const std::string& itemColor);
    unsigned GetScore() const;
    unsigned GetOpponentScore() const;
    void IncScore(unsigned delta);
    void IncItemZapCount(Ref<Item> item);
    void IncZapCount(const std::string& zapType);
    void IncVersusTrackCarZapCount(Ref<Item> item);
    void SetSpotZapped(Ref<Spot> spot);
    void UpdateVersusSpotZapCounts(int playerSpotZapDelta, int opponentSpotZapDelta);
    unsigned GetPlayerZapCount(const std::string& zapCountName) const;
    unsigned GetOpponentZapCount(const std::string& zapCountName) const;
    const std::map<std::string, unsigned>& GetPlayerZapCountMap() const;
    // What a test bot's report adds about the zaps of its try: nothing as yet, so both are empty.
    std::string GetZapSummary() const;
    std::string GetZapSummarySuffix() const;
    void AddZapCountListener(ZapCountListenerCallback listener) { zapCountListeners.Add(std::move(listener)); }
    void RemoveZapCountListener(const ZapCountListenerCallback& listener) { zapCountListeners.Remove(listener); }

    // Goals.
    const std::vector<LevelGoalSpec>& GetLevelGoalList() const;
    const std::vector<std::string>& GetLevelGoalFlavorList() const;
    bool IsLevelGoalReached(const LevelGoalSpec& goal) const;
    bool IsLevelGoalReached(const std::string& levelGoalFlavor) const;
    bool IsOpponentLevelGoalReached(const LevelGoalSpec& goal) const;
    bool IsOpponentLevelGoalReached(const std::string& levelGoalFlavor) const;
    unsigned GetLevelGoalRemainingCount(const LevelGoalSpec& goal) const;
    unsigned GetOpponentLevelGoalRemainingCount(const LevelGoalSpec& goal) const;
    bool AllPlayerLevelGoalsReached() const;
    bool AllOpponentLevelGoalsReached() const;
    bool IsVersusLevelDefeat() const { return AllOpponentLevelGoalsReached(); }
    bool IsLevelTryOver() const;
    bool IsSpotZapLevel() const;
    bool IsBonusGoalReached() const;
    std::string GetItemGoalDisplayName(const std::string& itemGoalName, bool isPlural) const;
    std::string GetLevelGoalText(const LevelGoalSpec& goal) const;
    std::string GetLevelGoalSummaryText() const;
    std::string GetLevelDataSourceNumberTitle(bool suppressNumber) const;

    // Moves, and the end-of-turn step that follows each.
    unsigned GetRemainingMoveCount() const;
    unsigned GetUsedMoveCount() const;
    bool AnyMovesUsed() const { return GetUsedMoveCount() != 0; }
    void IncRemainingMoveCount(unsigned delta);
    void DecRemainingMoveCount(unsigned delta);
    virtual void IncUsedMoveCount(unsigned delta);
    void PlayerMoveDone();
    bool IsPlayerMoveDone() const;
    void Caboose(VoidDelegate doneCallback);
    bool SpotSpawn(int col, int row, VoidDelegate doneCallback);
    void AddPostMoveListener(PostMoveListenerCallback listener) { postMoveListeners.Add(std::move(listener)); }
    void RemovePostMoveListener(const PostMoveListenerCallback& listener) { postMoveListeners.Remove(listener); }

    // Which moves are legal. Both cells are neighbours on the board.
    bool SpotsCanSwapItems(int sourceCol, int sourceRow, int targetCol, int targetRow, bool forRealz = true) const;
    bool SpotsCanCombineItems(int sourceCol, int sourceRow, int targetCol, int targetRow) const;
    bool SpotItemCanMatch(int sourceCol, int sourceRow, Ref<Item> targetItem) const;
    std::vector<SpotPair> GetAllValidMoves() const;
    bool AnyValidMoves() const;

    // The player's finger. A drag shows its move at once; lifting the finger commits it, and going home retracts it.
    void ItemDragTentative(int col, int row, const std::string& dragDir, Ref<Item> item);
    void ItemDragHome(VoidDelegate callback = {});
    void ItemDragRelease(Ref<Item> item);
    void ItemDragCancel(VoidDelegate callback = {});
    bool IsTouchInProgress() const;
    bool IsSpotTouchInProgress(int col, int row) const;
    Ref<Spot> GetLastTouchSourceSpot() const;
    Ref<Spot> GetLastTouchTargetSpot() const;

    // Takes back at once any move that the finger is showing on this cell. The board does so itself before it moves,
    // zaps or destroys the cell's item.
    void ReleaseSpotFromTouch(Cell cell);

    // Taps and hints.
    void TapSpot(Ref<Spot> spot);
    void ShowEmitterInfo(Ref<Emitter> emitter);
    void TicklePortalPair(Ref<Portal> portal);
    bool OverrideItemClick(Ref<Item> item);
    void SetItemClickOverrideCallback(ItemClickOverrideDelegate callback);
    void ClearItemClickOverrideCallback() { SetItemClickOverrideCallback({}); }
    void EnableSuggestedMoveAnim();
    void DisableSuggestedMoveAnim();
    void ResetAllSpotBGColors();
    void UpdateHoverInfo(const std::string& info);

    // Moves without a finger. They test nothing and spend no move; the caller asks for whatever must follow.
    void SpotsSwapItemsImmediate(int sourceCol, int sourceRow, int targetCol, int targetRow, VoidDelegate callback);
    void SpotCombineItemsImmediate(Ref<Item> sourceItem, int targetCol, int targetRow, VoidDelegate callback);
    void MoveItemWrapper(Ref<Item> item, int col, int row, VoidDelegate callback);

    // Shuffles: the board's own, after a short wait or now, and the powerup's.
    void ShuffleItemsOrDieTrying(VoidDelegate doneCallback);
    void ShuffleItemsOrDieTrying();
    void ShuffleItems(ShuffleItemsDoneCallback doneCallback);
    bool IsShuffleDying() const;
    unsigned GetShuffleCount() const;

    // Shifter paths.
    void Shift(VoidDelegate doneCallback);
    // Moves every item of one line a tile further round its ring.
    void ShiftSinglePath(const Shifters& line, VoidDelegate doneCallback);
    void TickleSpotShifters(Ref<Spot> spot);
    bool IsShifterLevel() const;
    bool AnyShifterPathsOverlap() const;
    bool IsShifting() const;
    bool ShiftedForCurrMove() const;
    const Shifters& GetShifterList() const;
    static const ShifterAnim* GetShifterAnim(const std::string& flavor);

    // Powerups.
    void ActivatePowerup(const std::string& powerupName);
    // A new director for the powerup, ready to begin; none for a name that cannot be used on the board.
    std::shared_ptr<PowerupDirector> GetPowerupDirector(const std::string& powerupName);
    void FinalizePowerup(const std::string& powerupName);
    void CancelPowerup();
    bool IsPowerupActive() const;
    void SetActivePowerupIndicator();
    void ClearActivePowerupIndicator();
    void ShowPowerupActivatePanel(const std::string& powerupActivateDesc, VoidDelegate cancelCallback);
    void HidePowerupActivatePanel();
    void IncPowerupUseCount(unsigned delta);
    bool IsPowerupPlaygroundLevel() const;

    // Versus levels, in which the zapbot takes every other turn.
    bool IsVersusLevel() const;
    bool IsVersusOpponentTurn() const;
    bool IsWaitingForVersusTurnChange() const;
    bool IsTrackCarRaceLevel() const;
    void CheckVersusTurnChange();
    void DoVersusOpponentMove();
    void DoVersusOpponentMove(const std::vector<SpotPair>& availableMoveList);
    void DeInitVersusReadouts();

    // The end of a try.
    virtual bool IsEndLevelInProgress() const;
    void CheckEndLevel();
    void LevelVictory();
    void LevelDefeat();
    void FinishLevelVictory();
    void SkipVictoryScoring();
    void RestoreLevelTry(unsigned addlMoves);
    void IncAdWatchCount(unsigned delta);
    void RestartLevelTry();
    void AbandonLevelTry();
    void TransitionToHomeScene();

    // None when the host does not track victory and defeat. A latent record waits for the next board to send it.
    std::shared_ptr<LevelTrySpec> LogLevelTry(bool latent);
    // Keeps a record for the next board to send when it starts, as a latent try is kept.
    static void QueueLatentLogLevelTry(const LevelTrySpec& levelTrySpec);

    // Pauses. The pause screen stops time; under a card it runs on.
    void PauseLevelTry();
    void ResumeLevelTry();
    void PauseToFlagLevel();
    void PauseToShowChapterKeyInfo();
    void PauseToFest();
    void PauseToPowerupParty();
    void PauseToStickerParty();

    // Blows the board up and plays a minigame in its place.
    void BeginMiniGame(std::string miniGameName, std::string miniGameConfig);

    // Timed events. A button is there only on a level that its event applies to.
    bool IsFestLevel() const { return bool(GetFestButton()); }
    bool IsPowerupPartyLevel() const { return bool(GetPowerupPartyButton()); }
    bool IsStickerPartyLevel() const { return bool(GetStickerPartyButton()); }
    Ref<FestLevelButton> GetFestButton() const;
    Ref<PowerupPartyLevelButton> GetPowerupPartyButton() const;
    Ref<StickerPartyLevelButton> GetStickerPartyButton() const;
    std::shared_ptr<EmitInjector> GetEmitInjector() const;

    // What the items tell the events' counters: a fest item zapped, a new item that may get a sticker, and one that
    // is zapped with its sticker on, which then flies off.
    void FestItemCollected(Ref<SpriteRenderer> sprite);
    void InitItemTag(Item& item);
    void CollectItemTag(Item& item);

    // Bundles, which are buckled into groups that open together.
    void RegisterBundle(Ref<BundleItem> bundleItem);
    void UnregisterBundle(Ref<BundleItem> bundleItem);
    virtual Ref<BundleItem> GetMasterBundle(int col, int row) const;
    bool SyncBundleBuckles(Ref<BundleItem> bundleItem);
    bool ZapBundleGroup(Ref<BundleItem> bundleItem); // true if the bundle is to lose a layer
    bool HasBundleGroupZapReached(const BundleItem& bundleItem) const;
    virtual bool GetShowBundledItems() const { return false; }

    // Shared by the blockers of one flavour that move by themselves.
    WanderPlans& GetWanderPlans(const std::string& itemFlavor);

    // Vehicles. Registering lays the tiles of a track, and unregistering takes them up again.
    virtual Shifters RegisterTrackCar(Ref<TrackCarItem> trackCarItem, const std::vector<ShifterSpec>& track);
    virtual void UnregisterTrackCar(Ref<TrackCarItem> trackCarItem, const Shifters& tiles);
    virtual Shifters RegisterTrolley(Ref<TrolleyItem> trolleyItem, const std::vector<ShifterSpec>& track);
    virtual void UnregisterTrolley(Ref<TrolleyItem> trolleyItem, const Shifters& tiles);
    void TrackCarLapComplete(Ref<Item> trackCarItem);

    // The kinds that are charged by zapped items. Ghost blockers and fill guns wake in the order of their numbers.
    void RegisterGhostBlocker(Ref<GhostBlockerItem> ghostBlocker);
    void UnregisterGhostBlocker(Ref<GhostBlockerItem> ghostBlocker);
    bool IsGhostBlockerActive(const GhostBlockerItem& ghostBlocker) const;
    std::vector<Ref<GhostBlockerItem>> GetActiveGhostBlockerList() const;
    void RegisterZapFillGun(Ref<ZapFillGunItem> gun);
    void UnregisterZapFillGun(Ref<ZapFillGunItem> gun);
    bool IsZapFillGunActive(const ZapFillGunItem& gun) const;
    std::vector<Ref<ZapFillGunItem>> GetActiveZapFillGunList() const;
    std::string GetRandomChargingColor(Ref<Item> targetItem) const;
    // Each offers a zapped item to the pieces of one kind; true if one of them has taken it, and `doneCallback` too.
    bool ChargeGhostBlocker(Ref<Item> item, VoidDelegate doneCallback);
    bool ChargeTrolley(Ref<Item> item, VoidDelegate doneCallback);
    bool ChargeZapFillGun(Ref<Item> item, VoidDelegate doneCallback);

protected:
    // The last step of start-up.
    virtual void SubclassInit() {}

    // Builds the host's level. The editor builds its own from the steps that follow.
    virtual void InitLevel();
    bool IsLaidOut() const;
    void InitGrid(int cols, int rows);
    void InitBoardWorldOffset(bool forceReinit);
    void FollowWindowSize();
    void InitBoardColors(const LevelData& levelData);
    void InitTrolleyStationItemSpecs(std::map<Cell, ItemSpec>& itemSpecs) const;
    Ref<Spot> CreateSpot(Cell cell, const std::string& flavor, const std::string& extra);
    Ref<Emitter> CreateEmitter(Cell spotCell, const EmitterSpec& spec);
    Ref<Portal> CreatePortal(const PortalSpec& spec);
    Shifters CreateShifters(const std::vector<ShifterSpec>& ring, const std::string& tileName);
    void AdjustLRPanels();

    // Removes the level with all that is under way on it, so that another can be built.
    void TearDownLevel();

    std::unique_ptr<BoardPlayState> state;
    std::unique_ptr<BoardStateManager> boardStateManager;
    bool inited = false;
    Vec2 boardWorldPadding{1, 1};
    std::string shuffleFailMessage;

private:
    // The concerns that are classes of their own work on the board's state directly.
    friend class BoardReadouts;
    friend class CascadeSweep;
    friend class LevelBuilder;
    friend class TouchMove;

    // Setting up.
    void FitCamera();

    // Items and their records.
    bool CanMakeItem(const std::string& itemFlavor, std::string itemColor) const;
    Ref<Item> MakeItem(const ObjectTemplate& itemTemplate, const std::string& itemFlavor, std::string& itemColor,
                       Cell cell);
    void EnrolItem(Ref<Item> item);
    void ForgetItem(Ref<Item> item);
    bool CheckCellRecords(Cell cell, std::map<unsigned, Ref<Item>>& unseenItems) const;
    void DestroySurplusItem(Ref<Item> item);

    // The state machine.
    bool IsWorkUnderWay() const;
    bool IsMoveUnderWay() const;
    bool IsShiftDue() const;
    bool IsCabooseDue() const;
    void ResumeInterruptedMove();

    // The cascade, the match pass and zapping.
    void IncCascadeCount();
    void DecCascadeCount();
    void CascadeZapDelayedItems(VoidDelegate doneCallback);
    bool ExecuteMatches(const FanOut& pass);
    bool RunMatchSuffixes(const FanOut& pass);
    bool ZapLeftoverSpecialItems();
    void RequestStateAfterMatchlessPass();
    void RunZapSpecs(const std::vector<ZapSpotItemSpec>& specs, VoidDelegate doneCallback);
    void WearGrill(Ref<Spot> spot, VoidDelegate doneCallback);
    void AskAfterLastZap();
    void OnZapCountChanged();

    // Moves and the end of the turn.
    void EndTouchIfItemIsGone();
    void ScoreCombination(Ref<Item> actingItem, Ref<Item> otherItem);
    void ZapInPlaceOf(Ref<Item> newItem, Cell cell, VoidDelegate callback);
    void SpotCombineItemsImmediateValidated(Ref<Item> actingItem, Ref<Item> otherItem, VoidDelegate callback);
    void OpenEndOfTurn();
    bool MustDelayCaboose();
    void RunCabooseParts(VoidDelegate doneCallback);
    void ShuffleItemsInternal(ShuffleItemsDoneCallback doneCallback);
    void EndShuffle(bool success, const ShuffleItemsDoneCallback& doneCallback);
    void ShiftLinesInTurn(std::size_t firstLine, VoidDelegate doneCallback);
    void RequestVersusOpponentMove(float delay);
    void VersusOpponentMoveDone();

    // The kinds that register with the board.
    void RegisterChargeable(ChargeList& list, Ref<Item> piece);
    void UnregisterChargeable(ChargeList& list, Ref<Item> piece, std::string_view kindName);
    void AddChargeZapListener();
    void RemoveChargeZapListener();
    void ChargeZapCallback(Ref<Item> item, VoidDelegate doneCallback);
    void InitBundleGroups();

    // The end of a try, and pauses.
    void RequestEndLevelCheck(float delay);
    void RequestEndLevelCheck();
    bool MustWaitForRest();
    void DeclareVictory();
    void ProcessLatentLogLevelTry();
    void LeaveLevelTry(bool latent);
    bool CanPause() const;
    void BeginPause(bool stopTime);

    // Blowing the board up for a minigame.
    Routine BlowBoardToSmithereens(std::string miniGameName, std::string miniGameConfig);
    void LightBoard();
    void ShakeBoard();
    void ExplodeBoard();
    void EndSmithereens();
    void StartMiniGame(const std::string& miniGameName, const std::string& miniGameConfig);

    Routine WaitAsyncRoutine(VoidDelegate doneCallback, float delay);

    std::unique_ptr<IBoardProtocol> boardProtocol;
    std::unique_ptr<BoardSceneRefs> sceneRefs;
    std::unique_ptr<MatchTemplateManager> matchTemplateManager;
    Ref<SpotAnimDirector> spotAnimDirector;
    ListenerList<const std::string&, unsigned, Ref<Item>> zapCountListeners;
    ListenerList<> postMoveListeners;

    unsigned nextId = 1;
    Vec2 boardWorldOffset; // the place of cell (0, 0)
    float savedCameraOrthoSize = 0;
    float boardCameraOrthoSize = 0;
    Vec2 fittedScreenSize;
    float reservedCanvasHeight = 0;
};

} // namespace flonk
