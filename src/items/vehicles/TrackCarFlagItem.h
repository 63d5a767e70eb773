#pragma once

#include "items/Item.h"

namespace flonk {

// The flag on a track car's start cell, which counts down the laps and is chequered for the last. It takes up no
// cell, stays small except while it has something to say, and belongs to its car.
class TrackCarFlagItem : public Item {
public:
    TrackCarFlagItem();

    // One of the track car's body colours.
    void SetFlagColor(const std::string& colorName);
    void SetLapsToGo(unsigned laps);
    void SetFinishFlag();

    void WaveFlag(VoidDelegate done = {});
    void HighlightFlag();

    // Now, or at the end of the wave.
    void DestroyWhenIdle();

    bool IsMatchable() const override { return false; }
    bool IsZappable() const override { return false; }
    bool IsShufflable() const override { return false; }
    bool IsIndestructible() const override { return true; }

private:
    void SetRaised(bool isRaised);

    Ref<SpriteRenderer> flagSpriteRenderer;
    Ref<SpriteRenderer> togoSpriteRenderer;
    bool destroyOnIdle = false;
};

} // namespace flonk
