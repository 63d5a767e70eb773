#pragma once

#include "items/ItemPortrait.h"
#include "items/shared/Chargeable.h"
#include "items/shared/Configurable.h"
#include "items/shared/FillColors.h"
#include "items/shared/StagedItem.h"
#include "items/vehicles/TrolleyPath.h"

namespace flonk {

class Shifter;
class TrolleyCar;
class TrolleyStationItem;

struct TrolleyItemExtraSpec {
    static constexpr auto kindName = "TrolleyItem";

    unsigned stageCount = 0;    // the rides that it lasts; 0 is for ever
    std::string fillItemColors; // what the start station wants: one colour, or up to six with commas between
    std::string pelletFlavor;   // empty zaps
    Track shifterSpecs;         // "endOfLine" marks a station
    std::vector<std::string> stationItemColors; // for each further station; empty is the same as the start station

    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("fillItemColors", fillItemColors);
        field("pelletFlavor", pelletFlavor);
        field("shifterSpecs", shifterSpecs);
        field("stationItemColors", stationItemColors);
    }
};

// A tram that waits at a station until six zapped items have boarded, and then rides to the next, zapping what lies
// on the rails. It shuttles along an open track and circles a closed one. Only its picture travels: the item stays on
// its cell, which it shares with its start station. A staged trolley takes all its stations with it when it goes.
class TrolleyItem : public Configurable<TrolleyItemExtraSpec, StagedItem>, public Chargeable {
public:
    // Its looks for the gallery: on a track from the cell that it stands on to the right,
    // with a station at the end and one on the way.
    static std::vector<ExtraSpec> GetLookSettings(Cell at);
    static constexpr int lookSpan = 3;
    TrolleyItem();
    static ItemPortrait GetPortrait(const std::string& extra);

    // The items that must stand along a trolley's track: for its record in a level, or for the live one.
    static std::vector<ItemSpec> GetStationItemSpecs(const ItemSpec& trolleySpec);
    std::vector<ItemSpec> GetStationItemSpecs() const;

    // The track is laid once, at set-up: the editor changes it by building a new trolley.
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;
    const FillColors& GetFillItemColors() const { return fillItemColors; }
    const std::vector<std::string>& GetStationItemColors() const { return stationItemColors; }

    const Track& GetShifterSpecs() const { return shifterSpecs; }
    const std::vector<Ref<Shifter>>& GetShifters() const { return shifters; }
    void HideShiftersAndStartStation();
    static void SetShifterOverrideSprite(Ref<Shifter> tile);

    Ref<TrolleyStationItem> GetActiveStation() const { return activeStationItem; }
    Vec2 GetCarPosition() const;
    bool ConsumeZappedItem(Ref<Item> item, VoidDelegate done) override;

    // A passenger arrives from a place in the world. The sixth starts the ride.
    void EmbarkItem(const std::string& passengerColor, Vec2 position);

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsZappable() const override;
    bool IsIndestructible() const override { return !IsStaged(); }
    bool ZapDestroysItem() const override { return IsSpent(); }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return stationScoreValue; }
    bool IsZapAsyncing() const override { return motion != Motion::Waiting; }
    void OnDestroy() override { HideShiftersAndStartStation(); }

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void ShowStage() override;

private:
    enum class Motion { Waiting, Departing, Riding };

    static constexpr int stationScoreValue = 1000;

    void CreateStartStation();
    Ref<TrolleyStationItem> GetStationAt(int segmentIndex) const;
    FillColors GetWantedColors() const;
    void ActivateStation(Ref<TrolleyStationItem> station);
    void ActivatePathSegmentStation(int segmentIndex);
    void ShrinkAllStations();

    void StartMoving();
    void Ride();
    void SegmentAdvance();
    void ZapPathSegmentItem(int segmentIndex);
    void StopMoving();

    Ref<TrolleyCar> car;
    Ref<TrolleyStationItem> startStationItem;
    Ref<TrolleyStationItem> activeStationItem;
    std::vector<Ref<Shifter>> shifters;
    bool isRegistered = false;

    FillColors fillItemColors;
    std::string pelletFlavor;
    Track shifterSpecs;
    std::vector<std::string> stationItemColors;

    TrolleyPath path;
    Motion motion = Motion::Waiting;
    int pathMoveDir = 1;
    int startSegmentIndex = 0;
    int stopSegmentIndex = 0;
    int currSegmentIndex = 0;
    float pathPlace = 0.5f;
};

} // namespace flonk
