#pragma once

#include "screens/level/bonus/ProgressStrip.h"

namespace flonk {

class AudioSource;
class Board;
class GoalTick;
class Item;
class Label;

// What the kinds of bonus goal share: a description, a row of item pictures, a strip of progress by colour, and the
// counting of the player's zapped items.
class BonusGoalPanel : public Widget {
public:
    virtual void Init(const std::string& bonusGoalConfig) = 0;
    virtual bool IsBonusGoalReached() const = 0;
    unsigned GetTargetValue() const { return targetValue; }
    void SetSoundAudioSource(Ref<AudioSource> source) { soundAudioSource = source; }

    void OnZapCountChange(const std::string& zapCountName, unsigned zapCountValue, Ref<Item> item);

protected:
    explicit BonusGoalPanel(Ref<Board> board);

    // Starts the count afresh. The description is English, with a 2 for the target.
    void Begin(const std::string& desc, const std::vector<std::string>& colors, unsigned target, unsigned total);

    // Counts an item if the goal wants it, and says whether it did.
    virtual bool Count(const Item& item) = 0;
    ProgressStrip::Segment* FindCount(const std::string& color);

    Ref<Board> board;
    Ref<Widget> itemRow;
    std::vector<ProgressStrip::Segment> colorCounts;

private:
    Ref<Label> descText;
    Ref<ProgressStrip> progressContainer;
    Ref<GoalTick> bonusGoalCompleteImage;
    Ref<AudioSource> soundAudioSource;
    unsigned targetValue = 0;
    unsigned stripTotal = 0;
};

} // namespace flonk
