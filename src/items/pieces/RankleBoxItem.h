#pragma once

#include "engine/data/Json.h"
#include "items/shared/BystanderItem.h"
#include "items/shared/HeldCallback.h"

namespace flonk {

struct RankleBoxItemExtraSpec {
    void Fields(FieldVisitor& field) { field("rankleFlavor", rankleFlavor); }

    std::string rankleFlavor; // level files have the key, but it decides nothing
};

// A surprise box. One zap throws off its lid and lets out a feather, a blob, a shell or a breakdown blocker: by
// preference one that the goals need and the board lacks. Until then it wiggles now and again.
class RankleBoxItem : public BystanderItem {
public:
    RankleBoxItem();

    std::string GetExtra() const override { return ToJson(RankleBoxItemExtraSpec{}); }
    bool SuppressSpotZapOnDestroyItem() const override { return true; }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return 1000; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

    void OnStart() override;

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    void UpdateWiggle();
    void WaitForNextWiggle();
    void Unbox(VoidDelegate done);
    void UpdateLid();
    std::string DrawContent() const;
    void CreateRankleItem();

    Ref<SpriteRenderer> boxHiHalfSpriteRenderer;
    bool needWiggle = false;
    bool isWiggling = false;
    double wiggleToggleTime = 0;
    double unboxEndTime = 0;
    float unboxDirection = 1;
    HeldCallback unboxDoneCallback{*this};
};

} // namespace flonk
