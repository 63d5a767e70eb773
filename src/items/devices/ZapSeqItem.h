#pragma once

#include "items/shared/Configurable.h"
#include "items/shared/HeldCallback.h"

namespace flonk {

struct ZapSeqItemExtraSpec {
    static constexpr auto kindName = "ZapSeqItem";
    static constexpr auto defaultItemFlavorSeq = "hzap,vzap,azap,hvzap,dzap";
    static constexpr auto defaultItemColorSeq = "random,random,random,random,random";
    static ZapSeqItemExtraSpec Default() { return {defaultItemFlavorSeq, defaultItemColorSeq}; }

    std::string itemFlavorSeq; // comma-separated, as are the colours
    std::string itemColorSeq;
    bool isRandomSeq = false; // each pass shows the entries in a new order

    void Fields(FieldVisitor& field) {
        field("itemFlavorSeq", itemFlavorSeq);
        field("itemColorSeq", itemColorSeq);
        field("isRandomSeq", isRandomSeq);
    }
};

// A fixed screen that shows one zap item of a sequence. It matches as that item's colour and fires its pattern, but
// stays on the board and cools down. It flips to the next entry after every move, and when it has cooled.
class ZapSeqItem : public Configurable<ZapSeqItemExtraSpec> {
public:
    ZapSeqItem();

    // Its looks for the gallery: it shows the zap item that comes first, in its colour.
    static std::vector<ExtraSpec> GetLookSettings();

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return config; }
    const std::string& GetCurrItemFlavor() const { return currItem.flavor; }
    const std::string& GetCurrItemColor() const { return currItem.color; }
    // The sequences as the level gives them, or the default ones where it gives none.
    const std::string& GetItemFlavorSeq() const { return config.itemFlavorSeq; }
    const std::string& GetItemColorSeq() const { return config.itemColorSeq; }
    const std::string& GetColor() const override { return currItem.color; }

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsMatchable() const override { return !isCooling; }
    bool IsZappable() const override { return Item::IsZappable() && !isCooling && !isCaboosing; }
    bool IsIndestructible() const override { return true; }
    bool IsCaboosable() const override { return true; }
    bool CanMatchWithItem(Ref<Item> targetItem) const override;
    int GetZapScoreValue() const override { return 5000; }
    void SimZap(MultiZapManager& collector) override { CollectPattern(collector, "SimZap"); }

    // The shown entry turns away, or the next one turns in; the callback runs when the turn ends.
    void SquishSeqItem(VoidDelegate doneCallback);
    void UnsquishSeqItem(VoidDelegate doneCallback);

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override { UpdateConfig(ParseExtraSpec(extra)); }
    void SubclassClone(Item& clone) override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCaboose(VoidDelegate done) override;

private:
    struct Entry {
        std::string flavor;
        std::string color;
    };

    static constexpr float cooldownBaseDeltaTime = 2;

    void BeginPass();
    void AdvanceSeqItem();
    void ShowEntry(const Entry& entry);
    void CollectPattern(MultiZapManager& collector, std::string_view operation) const;
    bool HasCooled() const;
    void TurnInNextEntry(VoidDelegate done);
    bool TiltToward(float degrees);

    Ref<Node> flap;
    Ref<SpriteRenderer> currItemSpriteRenderer;
    Ref<SpriteRenderer> currOverlaySpriteRenderer;

    ExtraSpec config = ExtraSpec::Default();
    std::vector<Entry> itemTupleList; // what this pass has yet to show
    Entry currItem;

    float tilt = 0;                           // of the flap: at 90 degrees it is edge-on
    HeldCallback squishDoneCallback{*this};   // held while the flap turns away
    HeldCallback unsquishDoneCallback{*this}; // and while it turns back

    bool isCooling = false;
    double cooldownEndTime = 0;
    float cooldownDeltaTime = cooldownBaseDeltaTime;
};

} // namespace flonk
