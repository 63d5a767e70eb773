#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "items/ItemLooks.h"
#include "items/ItemPortrait.h"
#include "items/shared/Configurable.h"
#include "items/shared/FillColors.h"

namespace flonk {

class TrolleyItem;

struct TrolleyStationItemExtraSpec {
    static constexpr auto kindName = "TrolleyStationItem";

    std::string stationFlavor; // "end", "thru", "cw" or "ccw"
    int stationAngle = 0;      // at 0 the track comes in going up, and an end opens upward

    void Fields(FieldVisitor& field) {
        field("stationFlavor", stationFlavor);
        field("stationAngle", stationAngle);
    }
};

// A stop on a trolley's track. While the trolley waits here, six passengers stand on the platform, each in a wanted
// colour. A zapped item of that colour sends one aboard, and so does a zap of the station. Otherwise it is dormant.
class TrolleyStationItem : public Configurable<TrolleyStationItemExtraSpec> {
public:
    // None of its own: a trolley lays its stations along its track.
    static std::vector<ItemLook> GetLooks() { return {}; }
    TrolleyStationItem();
    static ItemPortrait GetPortrait(const std::string& extra);

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return config; }
    Sprite GetStationSprite() const;
    void ToggleHightlightColor();

    // For the start station, which becomes a part of its trolley and leaves the touches to it.
    void ShareCellWith(TrolleyItem& owner);

    void TransitionToActive(Ref<TrolleyItem> waitingTrolley, const FillColors& colors);
    void TransitionToDormant();

    // What it wanted when it last woke, with no "random" left.
    const FillColors& GetFillItemColors() const { return fillItemColors; }

    // Both call `done` when the passenger has boarded. The first is false if nobody waits for this colour.
    bool ConsumeZappedItem(Ref<Item> item, VoidDelegate done);
    void EmbarkRandomItem(VoidDelegate done);

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsIndestructible() const override { return true; }
    bool IsZappable() const override { return Item::IsZappable() && !itemAvailList.empty(); }
    bool IsZapAsyncing() const override { return !itemEmbarkList.empty(); }

protected:
    void InitColor() override {}
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    struct Slot {
        Ref<SpriteRenderer> picture;
        Vec2 startPos;
        Color tint;
        float pulseRate = 1;
    };

    struct Boarding {
        unsigned slot;
        VoidDelegate doneCallback;
    };

    void SetLook(std::string_view look);
    void ResetItemSprites();
    void Embark(unsigned slot, VoidDelegate done);
    bool WalkToTrolley(const Slot& slot) const;

    Ref<SpriteRenderer> stationSpriteRenderer;
    std::array<Slot, fillColorCount> slots;
    ExtraSpec config;

    Ref<TrolleyItem> trolley;
    FillColors fillItemColors; // by slot
    std::string randomItemColor;
    std::vector<unsigned> itemAvailList; // the slots that still wait, in the order of service
    std::vector<Boarding> itemEmbarkList;
};

} // namespace flonk
