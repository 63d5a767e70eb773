#pragma once

#include <deque>

#include "items/Item.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

class ColorEmblem;

// A fixed magnet. Whenever the matches have run out, it turns to each neighbour of its colour and swallows it; a zap
// item that it swallows goes off from the magnet's cell. A zap gives it another colour.
class MagnetItem : public Item {
public:
    MagnetItem();

    const std::string& GetAttractColor() const { return attractColor; }

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsIndestructible() const override { return true; }
    bool IsMatchSuffixable() const override { return true; }
    bool IsMatchListener() const override { return true; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    bool SafetyWrappedMatchSuffix(VoidDelegate done) override;

private:
    struct MagnetAbsorbTarget {
        Side side;
        Ref<Item> item;
    };

    bool IsAbsorbing() const { return matchSuffixDoneCallback.IsHeld(); }
    void SetAttractColor(std::string newColor);
    bool CanAbsorb(const MagnetAbsorbTarget& candidate) const;
    bool QueueAbsorbSpotItem(Side side);
    void AbsorbNextTargetItem();
    void Pull(Item& item);
    void Swallow(Item& copy);
    void CheckDoneAbsorbing();
    void PulseTip();

    Ref<SpriteRenderer> tipSpriteRenderer;
    Ref<ColorEmblem> emblem;
    std::string attractColor;
    Side attractDir = Side::Top;
    std::deque<MagnetAbsorbTarget> absorbTargets; // it is turning toward the first
    int absorbCallbackCount = 0;                  // items that are still flying in
    double turnHoldTime = 0;
    double prevZapTime = 0;
    bool playFirstSound = true;
    HeldCallback matchSuffixDoneCallback{*this};
    Turner turner{*this, Turner::vehicleRate};
};

} // namespace flonk
