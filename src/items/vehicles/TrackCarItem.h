#pragma once

#include <deque>

#include "items/ItemPortrait.h"
#include "items/shared/Configurable.h"
#include "items/vehicles/CarDrive.h"
#include "items/vehicles/Track.h"

namespace flonk {

class Shifter;
class TrackCarFlagItem;

struct TrackCarItemExtraSpec {
    static constexpr auto kindName = "TrackCarItem";
    static constexpr unsigned defaultLapCount = 5;
    static TrackCarItemExtraSpec Default() { return {.lapCount = defaultLapCount}; }

    Track shifterSpecs;
    unsigned lapCount = 0; // anything but 1 to 9 is the default

    void Fields(FieldVisitor& field) {
        field("shifterSpecs", shifterSpecs);
        field("lapCount", lapCount);
    }
};

// A racing car that drives one cell along its track for every zap, and for every match beside it. It counts laps,
// jumping back to the start if the track is open, and is zapped away after the last. In a race the board paints it
// for its side. Requests to advance queue up, and each is done only when the car has made it or given it up.
class TrackCarItem : public Configurable<TrackCarItemExtraSpec> {
public:
    // Its look for the gallery: on a track from the cell that it stands on to the right.
    static std::vector<ExtraSpec> GetLookSettings(Cell at);
    static constexpr int lookSpan = 3;
    static constexpr unsigned minValidLapCount = 1;
    static constexpr unsigned maxValidLapCount = 9;

    TrackCarItem();
    static ItemPortrait GetPortrait(const std::string& extra);

    // The track is laid once, at set-up: the editor changes it by building a new car.
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return {shifterSpecs, lapCount}; }

    void SetLapCount(unsigned laps);
    unsigned GetLapCount() const { return lapCount; }
    unsigned GetLapNumber() const { return lapNumber; }
    Side GetMoveDir() const { return drive.GetHeading(); }

    // "player", or the zapbot's skill level.
    void SetBodyColor(const std::string& colorName);
    bool IsVersusPlayer() const { return bodyColorName == "player"; }
    bool IsVersusOpponent() const { return !bodyColorName.empty() && !IsVersusPlayer(); }

    const Track& GetShifterSpecs() const { return shifterSpecs; }
    const std::vector<Ref<Shifter>>& GetShifters() const { return shifters; }
    void HideShifters();
    void SetShifterOverrideSprite(Ref<Shifter> tile) const;

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsZappable() const override { return Item::IsZappable() && !isAdvancing && finalizeAdvanceRetryCount == 0; }
    bool ZapDestroysItem() const override { return zapDestroysItem; }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return 0; }
    bool IsZapAsyncing() const override;
    bool IsMatchListener() const override { return true; }
    void MatchListenerNotify(int, int, VoidDelegate done) override { PushTrackAdvance(std::move(done)); }

    // For finding a car that has lost track of its work: logs each request that has waited for more than 5 s.
    void AdvanceQueueSanityCheck() const;
    void Tap() override;
    void OnDestroy() override { HideShifters(); }

    // A turn that is still under way is cut short, and its callback runs first.
    void TrackTurn(Side heading, VoidDelegate done);

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    struct TrackCarAdvanceSpec {
        VoidDelegate doneCallback;
        std::string_view state; // empty until it starts
        double timestamp = 0;   // when it was asked for
    };

    Side GetCurrShifterHeading() const;
    void CreateFlag();

    void PushTrackAdvance(VoidDelegate done);
    void PopTrackAdvance();
    void StartWaitingAdvance();
    void TrackAdvance();
    void WaitOrGiveUp(Cell ahead);
    void Bump(Cell ahead, bool zapsIt);
    void CompleteAdvance(bool reallyAdvanced);

    void FinalizeAdvance();
    // Faces the car along the piece of track that it stands on.
    void InitMoveDir();
    bool MustWaitForStartCell();
    bool IsStartCellUnsettled() const;
    void WaveFlag(bool endsLap);
    void LeaveFlagBehind();
    void BeginNextLap();
    void ReturnToStart();
    void BeginLastLap();
    void FinishLastLap();
    void LastLapComplete();

    Ref<SpriteRenderer> bodySpriteRenderer;
    CarDrive drive;
    std::string bodyColorName;
    Ref<TrackCarFlagItem> flagItem;

    Track shifterSpecs;
    std::vector<Ref<Shifter>> shifters;
    bool isRegistered = false;
    bool isLoopTrack = false;
    std::size_t shifterIndex = 0; // the piece that it stands on
    unsigned lapCount = ExtraSpec::defaultLapCount;
    unsigned lapNumber = 1;

    std::deque<TrackCarAdvanceSpec> advanceQueue;
    bool isAdvancing = false;
    unsigned advanceRetryCount = 0;
    unsigned finalizeAdvanceRetryCount = 0; // above 0 while it waits for its start cell
    bool isReturnToStartDue = false; // it gave up waiting at the end of an open track, and tries at the next push
    bool lastLapComplete = false;
    unsigned lastLapCompleteSanityCount = 0; // waits for the car to come to rest before its final zap
    bool zapDestroysItem = false;
};

} // namespace flonk
