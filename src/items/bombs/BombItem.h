#pragma once

#include "engine/base/Color.h"
#include "items/shared/BystanderItem.h"

namespace flonk {

// A piece that takes a fixed number of zaps and goes off at the last. `stage` counts the zaps taken; most bombs are
// armed by the first, and flash until the second. A bomb leaves the board by itself, as part of its blast.
class BombItem : public BystanderItem {
public:
    int GetStage() const { return stage; }

    bool ZapDestroysItem() const override { return stage >= maxStage - 1; }
    int GetZapScoreValue() const override { return stage == maxStage - 1 ? scoreValue : 0; }
    bool IsMatchListener() const override { return stage < maxStage; }

protected:
    explicit BombItem(std::string flavor, int maxStage = 2, int scoreValue = 5000);

    virtual void Detonate(VoidDelegate done) = 0;

    // The tint of the body from the first zap on.
    virtual Color GetFlashColor() const;

    // Takes the bomb off the board, with a bang.
    void Vanish();

    // The end of every blast.
    void Finish(const VoidDelegate& done);

    void SafetyWrappedZap(VoidDelegate done) override;
    void SubclassUpdate() override;
    void SubclassClone(Item& clone) override;

private:
    const int maxStage;
    const int scoreValue;
    int stage = 0;
};

} // namespace flonk
