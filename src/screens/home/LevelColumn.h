#pragma once

#include "kit/Panel.h"
#include "screens/home/ChapterMap.h"
#include "screens/home/LevelButton.h"

namespace flonk {

class ChapterStrip;
class ScrollView;

// The scrolling list of level buttons. It leads the player on: it scrolls to a suggested entry and makes it glow or
// presses it, and takes no taps meanwhile. Each source's scroll position is kept for as long as the game runs.
class LevelColumn : public Panel {
public:
    LevelColumn();

    void ShowMap(const ChapterMap& map);
    void ClearLevels();

    void SaveLevelPackScrollPos();
    static void ClearLevelPackScrollPos(const std::string& dataSource);

    // Starts the scroll or the press that is wanted. Whoever calls this decides when the player is ready for it.
    void DoAutoScrollClickLevelButton();
    void CancelAutoScrollClickLevelButton();

    // Takes back only the press: a scroll under way goes on, and ends with the entry glowing.
    void CancelAutoClick() { lead.click = false; }
    bool IsLeadingPlayer() const { return lead.scroll || lead.click; }

    void OnFixedStep() override;

    // With a reward waiting to be claimed, the suggested level only glows.
    bool anyCompleteUnclaimedRewards = false;

    ListenerList<unsigned /* levelNumber */, LevelCompletionSpec, Ref<LevelButton>> entryPressed;
    ListenerList<> prevBatchPressed;
    ListenerList<> nextBatchPressed;

    // Told when an entry is going to be pressed for the player, which is cause for fireworks.
    ListenerList<> suggestedWithClick;

private:
    struct Lead {
        Ref<LevelButton> target;
        bool scroll = false;
        bool click = false;
        bool began = false;
        double scrollStartTime = 0;
    };

    LevelButtonDelegate HandlerFor(ChapterEntry::Kind kind);
    void ShowStrip(const std::vector<ChapterEntry>& entries);
    void RestoreLevelPackScrollPos();
    void SetScrollClickLevelButton(Ref<LevelButton> button, bool click);
    void BeginScrollToLevelButton();
    void UpdateScrollToAutoClickLevelButton();
    std::optional<float> OffsetThatShows(const LevelButton& button) const;
    void EndScroll();
    void AutoClickLevelButton();

    Ref<ScrollView> scrollView;
    Ref<Widget> levelButtonContainer;
    Ref<ChapterStrip> levelPackProgressContainer;
    Ref<Widget> inputBlockingPanel;
    Lead lead;
};

} // namespace flonk
