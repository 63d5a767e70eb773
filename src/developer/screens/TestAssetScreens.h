#pragma once

#include "engine/ui/Widget.h"

// The developer's lists of assets.
namespace flonk {

// The bug bounties, the latest first, and a maker of ids for new ones.
class TestBugBountyUI : public Widget {
public:
    TestBugBountyUI();
};

// A button for every sound of every audio theme.
class TestSoundUI : public Widget {
public:
    TestSoundUI();
};

// Every tip that the player has unlocked.
class TestTipPanelUI : public Widget {
public:
    TestTipPanelUI();
};

} // namespace flonk
