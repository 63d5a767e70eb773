#pragma once

#include <map>

#include "screens/level/bonus/BonusGoalPanel.h"

namespace flonk {

class FieldVisitor;

struct BonusGoalMultiMatchConfigSpec {
    unsigned itemColorCount = 0;
    unsigned targetCount = 0;

    void Fields(FieldVisitor& field);
};

// The bonus goal that asks for a number of items in each of a few colours, picked at random from the level's.
class BonusGoalMultiMatchUI : public BonusGoalPanel {
public:
    explicit BonusGoalMultiMatchUI(Ref<Board> board) : BonusGoalPanel(board) {}

    void Init(const std::string& bonusGoalConfig) override;
    bool IsBonusGoalReached() const override;

    // The picked colours, in rainbow order, and how many of each have been zapped.
    std::vector<std::string> GetItemColorList() const;
    unsigned GetItemColorGoalValue(const std::string& color) const;

private:
    struct Marks {
        Ref<Label> countText;
        Ref<GoalTick> completeImage;
    };

    std::vector<std::string> PickColors(unsigned colorCount) const;
    void AddItemPicture(const std::string& color);
    bool Count(const Item& item) override;

    std::map<std::string, Marks> marks;
};

} // namespace flonk
