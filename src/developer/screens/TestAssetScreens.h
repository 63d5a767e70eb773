#pragma once

#include "engine/ui/Widget.h"

// The developer's lists of assets.
namespace flonk {

class AudioSource;

// The bug bounties, the latest first, and a maker of ids for new ones.
class TestBugBountyUI : public Widget {
public:
    TestBugBountyUI();

private:
    void RefreshBounties(Ref<Widget> container);
};

// A button for every sound of every audio theme.
class TestSoundUI : public Widget {
public:
    TestSoundUI();

private:
    void CreateSoundButtons(Ref<Widget> themes);

    Ref<AudioSource> audioSource;
};

// Every tip that the player has unlocked.
class TestTipPanelUI : public Widget {
public:
    TestTipPanelUI();

    void CreateTipPanels();
    void DestroyTipPanels();

private:
    Ref<Widget> tipPanelContainer;
};

} // namespace flonk
